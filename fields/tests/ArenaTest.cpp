// Where field objects made with new take their memory: the objects made one
// after another lie side by side, blocks given back are used again, and no
// two living objects ever share memory, whatever the order in which they
// come and go.
#include "fields/tests/FieldTestKit.h"

#include <algorithm>
#include <cstdint>
#include <map>

using namespace fieldtest;

namespace {

// An amount field with a payload of Extra bytes, so that objects of several
// sizes come and go together. Each holds a mark of its own in the payload
// and in its amount.
template <int Extra>
class Sized : public CIDInputNumber {
public:
    explicit Sized(long mark) : CIDInputNumber(-1), m_mark(mark)
    {
        m_Value = CCmxIsValueBCD(mark);
        std::fill(std::begin(m_payload), std::end(m_payload), static_cast<unsigned char>(mark));
    }
    bool Intact() const
    {
        for (unsigned char b : m_payload) {
            if (b != static_cast<unsigned char>(m_mark))
                return false;
        }
        return m_Value == CCmxIsValueBCD(m_mark);
    }

private:
    long m_mark;
    unsigned char m_payload[Extra];
};

// One living object: its memory and how to check and end it.
struct Living {
    CIDObject* obj;
    std::size_t size;
    std::function<bool()> intact;
};

template <int Extra>
Living MakeSized(long mark)
{
    auto* obj = new Sized<Extra>(mark);
    return Living{obj, sizeof(Sized<Extra>), [obj] { return obj->Intact(); }};
}

Living MakeOfKind(int kind, long mark)
{
    switch (kind % 4) {
    case 0: return MakeSized<1>(mark);
    case 1: return MakeSized<40>(mark);
    case 2: return MakeSized<300>(mark);
    default: return MakeSized<900>(mark);  // beyond the largest block: the general heap
    }
}

// No two living objects overlap, and every one still holds its marks.
void ExpectSound(const std::vector<Living>& living)
{
    std::map<std::uintptr_t, std::size_t> spans;
    for (const Living& l : living) {
        EXPECT_TRUE(l.intact());
        spans[reinterpret_cast<std::uintptr_t>(l.obj)] = l.size;
    }
    ASSERT_EQ(spans.size(), living.size()) << "two objects at one address";
    std::uintptr_t end = 0;
    for (const auto& [at, size] : spans) {
        EXPECT_GE(at, end) << "an object overlaps the one before it";
        end = at + size;
    }
}

TEST_F(Registry, FieldObjectsMadeOneAfterAnotherLieSideBySide)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "built with the address checker: each field object has an allocation of its own";
#endif
    // 2,000 objects of a size no other test makes: each follows the one
    // before it at the block size (the object size rounded up to 16 bytes),
    // except where a chunk of 64 KB ends. Twice: the objects of the first
    // time all gone, the second time lies side by side again.
    const std::size_t block = (sizeof(Sized<150>) + 15) / 16 * 16;
    const int chunkEnds = static_cast<int>(2000 * block / (64 * 1024 - 64)) + 1;
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(::testing::Message() << "time " << time);
        std::vector<std::unique_ptr<CIDObject>> objects;
        for (int i = 0; i < 2000; ++i)
            objects.push_back(std::make_unique<Sized<150>>(i));
        int breaks = 0;
        for (std::size_t i = 1; i < objects.size(); ++i) {
            const auto step = reinterpret_cast<std::uintptr_t>(objects[i].get()) -
                              reinterpret_cast<std::uintptr_t>(objects[i - 1].get());
            if (step != block)
                ++breaks;
        }
        EXPECT_LE(breaks, chunkEnds);
    }
}

TEST_F(Registry, FieldObjectsThatComeAndGoNeverShareMemory)
{
    // Rounds of making objects of four sizes and ending some of them: every
    // k-th living one, from a start, in the order of the list or backwards.
    const struct {
        int line;
        int make;  // made in each round
        int every, from;
        bool backwards;
    } rounds[] = {
        {__LINE__, 3000, 2, 0, false},  // every other one goes
        {__LINE__, 1500, 3, 1, true},
        {__LINE__, 4000, 1, 0, false},  // all of them go
        {__LINE__, 2500, 5, 4, false},
        {__LINE__, 800, 2, 1, true},
        {__LINE__, 5000, 7, 0, false},
    };
    std::vector<Living> living;
    long mark = 0;
    for (const auto& r : rounds) {
        SCOPED_TRACE(::testing::Message() << "round at line " << r.line);
        for (int i = 0; i < r.make; ++i, ++mark)
            living.push_back(MakeOfKind(static_cast<int>(mark), mark));
        ExpectSound(living);
        std::vector<Living> kept;
        std::vector<Living> ending;
        for (std::size_t i = 0; i < living.size(); ++i)
            (static_cast<int>(i) % r.every == r.from % r.every ? ending : kept).push_back(living[i]);
        if (r.backwards)
            std::reverse(ending.begin(), ending.end());
        for (const Living& l : ending)
            delete l.obj;
        living = kept;
        ExpectSound(living);
    }
    for (const Living& l : living)
        delete l.obj;
}

}  // namespace
