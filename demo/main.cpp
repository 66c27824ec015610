// Demonstration of the parts of the system built so far: exact amounts with
// a null state, their rounding and their text forms. The labels are CP932
// inside the program and are written to the terminal as UTF-8.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/text/Convert.h"
#include "values/version/VerlCommandLine.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueString.h"

namespace {

void Line(const char* label, const CCmxIsValueBCD& amount)
{
    std::string utf8;
    if (!Cp932ToUtf8(label, utf8)) {
        utf8 = "?";
    }
    CString text = amount.IsNull() ? CString("(null)") : amount.GetString(64, -1, -1, -1, 0);
    // A double-byte character takes two columns on a terminal, as it takes
    // two bytes in CP932, so the CP932 length is the width on screen.
    int pad = 36 - static_cast<int>(std::strlen(label));
    std::printf("%s%*s %16s\n", utf8.c_str(), pad > 0 ? pad : 0, "", static_cast<const char*>(text));
}

const char kUsage[] =
    "usage: vanta-demo [--help | --version]\n"
    "Prints amounts of the value types as the income-tax data model computes them.\n";

}  // namespace

int main(int argc, char** argv)
{
    const int answered = VerlAnswerStandardOption(argc, argv, "vanta-demo", kUsage);
    if (answered >= 0)
        return answered;
    if (argc > 1)
        return VerlRefuseCommandLine("vanta-demo", (std::string("unknown argument ") + argv[1]).c_str(), kUsage);
    std::printf("Vanta demo: amounts as the income-tax data model computes them.\n\n");

    // Sales of three months, one not entered: null adds nothing.
    CCmxIsValueBCD april("1250000"), may, june("980500.5");
    CCmxIsValueBCD total = april + may + june;
    Line("売上（4月）", april);
    Line("売上（5月）", may);
    Line("売上（6月）", june);
    Line("売上合計", total);

    // A share apportioned by area and raised to the next yen.
    CCmxIsValueBCD share = CCmxIsValueBCD(20000000) / CCmxIsValueBCD(30000000) * CCmxIsValueBCD(24000000);
    Line("按分額（端数切上げ）", CmxRoundBCD(share, 0, CMX_ROUND_UP));

    // Pay divided by 4 and cut below 1,000 yen.
    CCmxIsValueBCD pay("6543210");
    Line("給与収入 ÷ 4（千円未満切捨て）", CmxRoundBCD(pay / CCmxIsValueBCD(4), 3, CMX_ROUND_DOWN));

    // Division by zero is reported, never a crash.
    CCmxIsValueBCD bad = CCmxIsValueBCD(10) / CCmxIsValueBCD(0);
    std::printf("\n10 / 0 sets the overflow indicator: %s\n", bad.IsOverflow() ? "yes" : "no");
    return 0;
}
