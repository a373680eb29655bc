#pragma once
// The application-wide printer object: settings persist between print runs, as the
// print-quality dialog reads back what its last OK wrote.
#include <functional>

namespace vb {

class PrinterObject {
public:
    // Quality -1 draft .. -4 high, or a resolution in dpi; colour mode 1 mono, 2 colour.
    // Without any printer the settings start from "high" and colour.
    int PrintQuality() const { return quality_; }
    void SetPrintQuality(int value);     // raises 482 when the printer refuses the value
    int ColorMode() const { return colorMode_; }
    void SetColorMode(int value);        // raises 482 when the printer refuses the value

    // Tests: decide which values the printer refuses; nullptr accepts all.
    using RefuseHook = std::function<bool(const char* setting, int value)>;
    void SetRefuseHook(RefuseHook hook) { refuse_ = std::move(hook); }
    void ResetForTest();

private:
    int quality_ = -4;
    int colorMode_ = 2;
    RefuseHook refuse_;
};

PrinterObject& Printer();

}  // namespace vb
