#pragma once

namespace frame {

// How an answer stands: nothing entered, right, wrong, or a lone digit waiting for its second.
enum class Judgement { Empty, Right, Wrong, Hold };

}  // namespace frame
