// The free list of the transmission form: the other-document rows that the
// user enters (row group 18768), and the view rows (row group 18776) that
// the view control rebuilds from nothing on every change: the linked
// documents of the document rows first (automatic checklist only), then one
// row per other-document row.
#include "DataModel/forms/attachments/SOSH/SOSH_Rules.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/sheets/RvOtherPartyDocs.h"
#include "idlib/BrelIDHelper.h"

namespace {

RV_GROUP(CRvSOSH_010_Meisai_Struct, 18768, (18761, 18762, 18763, 18764, 18765, 18766, 18767));
RV_GROUP(CRvSOSH_010_MeisaiView_Struct, 18776, (18769, 18770, 18771, 18772, 18773, 18774, 18775));

// The view control. Reads the checklist switch, every item of the document
// rows, the other-document rows' texts and flags and their row group. All
// rows are written inside one row transaction; a flag that is 0 is not
// written, so that it keeps the new row's initial value.
class CRvSOSH_010_MeisaiView_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 18777;
    static constexpr int kReads[] = {
        18382, 18481, 18482, 18483, 18484, 18485, 18486, 18487, 18488, 18489, 18490, 18491, 18492, 18493, 18494, 18495,
        18496, 18497, 18498, 18499, 18500, 18501, 18502, 18503, 18504, 18505, 18506, 18507, 18508, 18509, 18510, 18511,
        18512, 18513, 18514, 18515, 18516, 18517, 18518, 18519, 18520, 18521, 18522, 18523, 18524, 18525, 18526, 18527,
        18528, 18529, 18530, 18531, 18532, 18533, 18534, 18535, 18536, 18537, 18538, 18539, 18540, 18541, 18542, 18543,
        18544, 18545, 18546, 18547, 18548, 18549, 18550, 18551, 18552, 18553, 18554, 18555, 18556, 18557, 18558, 18559,
        18560, 18561, 18562, 18563, 18564, 18565, 18566, 18567, 18568, 18569, 18570, 18571, 18572, 18573, 18574, 18575,
        18576, 18577, 18578, 18579, 18580, 18581, 18582, 18583, 18584, 18585, 18586, 18587, 18588, 18589, 18590, 18591,
        18592, 18593, 18594, 18595, 18596, 18597, 18598, 18599, 18600, 18601, 18602, 18603, 18604, 18605, 18606, 18607,
        18608, 18609, 18610, 18611, 18612, 18613, 18614, 18615, 18616, 18617, 18618, 18619, 18620, 18621, 18622, 18623,
        18624, 18625, 18626, 18627, 18628, 18629, 18630, 18631, 18632, 18633, 18634, 18635, 18636, 18637, 18638, 18639,
        18640, 18641, 18642, 18643, 18644, 18645, 18646, 18647, 18648, 18649, 18650, 18651, 18652, 18653, 18654, 18655,
        18656, 18657, 18658, 18659, 18660, 18661, 18662, 18663, 18664, 18665, 18666, 18667, 18668, 18669, 18670, 18671,
        18672, 18673, 18674, 18675, 18676, 18677, 18678, 18679, 18680, 18681, 18682, 18683, 18684, 18685, 18686, 18687,
        18688, 18689, 18690, 18691, 18692, 18693, 18694, 18695, 18696, 18697, 18698, 18699, 18700, 18701, 18702, 18703,
        18704, 18705, 18706, 18707, 18708, 18709, 18710, 18711, 18712, 18713, 18714, 18715, 18716, 18717, 18718, 18719,
        18720, 18721, 18722, 18723, 18724, 18725, 18726, 18727, 18728, 18729, 18730, 18731, 18732, 18733, 18734, 18735,
        18736, 18737, 18738, 18739, 18740, 18741, 18742, 18743, 18744, 18745, 18746, 18747, 18748, 18749, 18750, 18751,
        18752, 18753, 18754, 18755, 18756, 18757, 18758, 18759, 18760, 18761, 18762, 18763, 18764, 18765, 18766, 18768,
        -1};
    explicit CRvSOSH_010_MeisaiView_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CBrelIDObjectTransaction rows;
        CRvListBuilder view(Id(18776));
        if (NumAt(18382, 0).GetInt() == 0) {
            const std::vector<RvxSOSHRendoTag> linked = RvxGetSOSHRendoItems();
            const int count = static_cast<int>(linked.size());
            view.Size(count);
            for (int i = 0; i < count; ++i) {
                view.Amount(Id(18769), i, CCmxIsValueBCD(0));
                view.Text(Id(18770), i, CCmxIsValueString(linked[i].title));
                view.Text(Id(18771), i, CCmxIsValueString(linked[i].text));
                for (int k = 1; k <= 4; ++k)
                    if (linked[i].flags[k - 1] != 0)
                        view.Amount(Id(18771 + k), i, CCmxIsValueBCD(1));
            }
        }
        const int first = view.Rows();
        const int others = CIDObject::zGetArraySize(Id(18768));
        if (others <= 0)
            return 1;
        view.Size(first + others);
        for (int i = 0; i < others; ++i) {
            const int v = first + i;
            view.Amount(Id(18769), v, CCmxIsValueBCD(1));
            view.Copy(Id(18770), v, Id(18761), i);
            view.Copy(Id(18771), v, Id(18762), i);
            for (int k = 1; k <= 4; ++k) {
                const CCmxIsValueBOOL flag = FlagAt(18762 + k, i);
                if (!flag.IsNull() && flag == 1)
                    view.Amount(Id(18771 + k), v, CCmxIsValueBCD(1));
            }
        }
        return 1;
    }
};

}  // namespace

// The other-document rows' column flags (unticked at first) and row number.
RV_MAKE(18763, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(18764, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(18765, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(18766, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(18767, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SOSH/SOSH_010_View.items.inc"
