#include "printer.h"

#include "vberror.h"

namespace vb {

void PrinterObject::SetPrintQuality(int value)
{
    if (refuse_ && refuse_("PrintQuality", value))
        Raise(482);
    quality_ = value;
}

void PrinterObject::SetColorMode(int value)
{
    if (refuse_ && refuse_("ColorMode", value))
        Raise(482);
    colorMode_ = value;
}

void PrinterObject::ResetForTest()
{
    quality_ = -4;
    colorMode_ = 2;
    refuse_ = nullptr;
}

PrinterObject& Printer()
{
    static PrinterObject printer;
    return printer;
}

}  // namespace vb
