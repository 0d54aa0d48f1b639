/*
 * Runs routines of the stage-b overlay in a scripted machine and compares the calls, stores and
 * access order they produce with rows of expected ones. A scene fixes the start address and the
 * state its rows share, and a row adds its own state, scripted answers and expectations. The first
 * tests drive two walks that take the records of a linked chain over a list, and later ones enter
 * the pair routines directly. Inside a routine a record's type picks a table word and that word
 * picks the case, so a test selects a case by writing the word. The state that ties the parts
 * together is object_pass_cursor: storing 0 there ends the walk over the list.
 */
#include <vector>

#include "tests/overlays/stage-b/contact-walks/lists.h"
#include "tests/support/scripted_host.h"

namespace test::contacts {
namespace {

// The second number is an index into a table of 4-byte addresses, not a type. The first table
// counts from type 8, so type 67 gives 59; the second counts from type 1, so type 101 gives 100.
// The first word therefore lies at 0x801097A0 + 59 * 4 = 0x8010988C, just before the table at
// 0x80109890. Change a scene's type and this index together, or the row sets a word that the walk
// does not read.
constexpr CaseWord first_list_case{0x801097A0, 59}, second_list_case{0x801098C0, 100};
constexpr Place primary_contact_mark = mover.u8(0x2B), contact_mark = other.u8(0x2B);  // +0x2B of P (A) and of Q (B)

// Each list holds its record twice, so the calls show whether the walk was stopped.
const Values begun = {{object_pass_cursor, 2}, {object_pass_cursor, 1}}, ended = {object_pass_cursor, 0};
// The chain starts at the pointer in 0x800F2738 and goes on through +0x24 of a record. The pointer
// at +0xC0 of the list record is what several second-list cases hand on as their third argument.
const Values primary = {sizes(), active(mover, 10), {mem.u32(0x800F2738), mover}, {other.u32(0xC0), placement}};
// The walk takes no arguments and finds its records through memory. The contact check answers 1 by
// default here, so a row reaches the reaction unless it overrides that answer with 0.
const Scene over_first_list = {"stage-b-01",
                               0x8010FBEC,
                               {},
                               {primary, listed(first_list_a, {other, other}), active(other, 67)},
                               {resident_80022F04, 1}};
const Scene over_second_list = {
    "stage-b-01",
    0x8010FF6C,
    {},
    {primary, listed(second_list_a, {other, other}), active(other, 101), {contact_angle, direction}},
    {fixed_angles(), {resident_80022F04, 1}}};
// The trailing zeros are part of the expectation: other cases call the same two routines with 5,
// 0x400 or 0x1200 as the last argument, and that value is what tells those cases apart.
const Call touches = {resident_80022F04, mover, other}, reacts = {resident_8001DC9C, mover, other, 0, 0},
           calls_8001E860 = {resident_8001E860, mover, other, 0, 0};

// The chain is the outer loop and the list the inner one, so with two primary records and a
// doubled list record the calls come as first, first, second, second.
TEST(PrimaryChainWalks, TakeEveryActiveUnmarkedPrimaryRecordOverTheWholeList) {
    constexpr Address resident_800216B4 = 0x800216B4;
    // The rows run in both scenes, so both tables get their word; each walk reads the one that its
    // own list type selects. The second primary record has type 0 to show that its type plays no
    // part in these cases.
    const Values two = {
        first_list_case(0x8010FF18), second_list_case(0x80110394), {mover.u32(0x24), third}, active(third, 0)};
    const Call first_primary = {resident_800216B4, mover, other, 0},
               second_primary = {resident_800216B4, third, other, 0};
    // Ending the walk costs the first primary record its second visit, but the next one starts
    // with a fresh count, which leaves three calls. Marking the list record off instead hides it
    // from every later visit and leaves one. In "no entries" the count is 0x100, whose low byte is
    // 0, so the list counts as empty and the cursor still goes from 9 to 0. Types 0 and 102 lie
    // outside both tables.
    const Rows rows = {
        {"both", two, {}, {first_primary, first_primary, second_primary, second_primary}},
        {"stopped for one primary record only",
         two,
         {resident_800216B4, {sets(ended), sets({})}},
         {first_primary, second_primary, second_primary}},
        {"a marked primary record", {two, {primary_contact_mark, 2}}, {}, {second_primary, second_primary}},
        {"inactive", {two, {flags, 2}}, {}, {second_primary, second_primary}},
        {"list record marked off", two, {resident_800216B4, sets({other.u8(0), 2})}, {first_primary}},
        {"no primary records", {two, {mem.u32(0x800F2738), 0}}, {}, {}},
        {"no entries",
         {two, {mem.u16(0x1F800144), 0x100}, {mem.u16(0x1F800150), 0x100}, {object_pass_cursor, 9}},
         {},
         {},
         ended},
        {"type too low", {other.u8(2), 0}, {}, {}},
        {"type too high", {other.u8(2), 102}, {}, {}},
    };
    play(over_first_list, rows);
    play(over_second_list, rows);
}

// The load of the count sits between the saves of s1 and s0. It is a 16-bit load, although the "no
// entries" row above shows that the upper byte does not count.
TEST(PrimaryChainWalks, SaveTheirLastRegisterAfterReadingTheCount) {
    play(over_first_list,
         {{.name = "no entries",
           .given = {mem.u16(0x1F800144), 0},
           .accesses = {save(ra), save(s4), save(s3), save(s2), save(s1), load(mem.s16(0x1F800144)), save(s0), etc}}});
    play(over_second_list, {{.name = "no entries",
                             .given = {mem.u16(0x1F800150), 0},
                             .accesses = {save(ra), save(s6), save(s5), save(s4), save(s3), save(s2), save(s1),
                                          load(mem.s16(0x1F800150)), save(s0), etc}}});
}

TEST(PrimaryChainWalks, HandThePairOn) {
    struct Case {
        Address entry, callee;
        Word third = any, fourth = any;
    };
    // The call is expected twice because the list holds its record twice and these cases leave the
    // walk running. A case that stored 0 in the cursor would show up as a single call.
    const auto check = [](const Scene& scene, CaseWord word, std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            const Call call = {c.callee, mover, other, c.third, c.fourth};
            play(scene, {{"case", word(c.entry), {}, {call, call}, only()}});
        }
    };
    // Some entries share a callee and differ just in the third argument: 0x80021AB0 gets 2 or 1,
    // and 0x8002192C gets 0 or 1. The callee 0x8010E6DC is one of the routines that PairReactions
    // starts directly.
    check(over_first_list, first_list_case,
          {{0x8010FCCC, 0x80021394, 256},
           {0x8010FCE4, 0x8010C588},
           {0x8010FCF8, 0x80021AB0, 2},
           {0x8010FD10, 0x80021AB0, 1},
           {0x8010FD28, 0x8002192C, 0},
           {0x8010FED8, 0x8002192C, 1},
           {0x8010FEF0, 0x8010E6DC},
           {0x8010FF04, 0x80021DF4}});
    check(over_second_list, second_list_case,
          {{0x801101D0, 0x80021150, placement, 512},
           {0x801101EC, 0x8010D270, placement},
           {0x80110204, 0x80023618},
           {0x80110380, 0x8010A668}});
}

TEST(PrimaryChainOverFirstList, ActByType) {
    // The case at 0x8010FD40 branches again through this table, now by the primary record's type.
    // It counts from 0, so type 10 has index 10, and type 11 falls past the last word and causes
    // no reaction.
    constexpr CaseWord by_primary{0x80109890, 10};
    const Values by_type = first_list_case(0x8010FD40), marked_off = {other.u8(0), 2};
    // A reaction that marks its record off would hide the second copy by the mark alone, so "the
    // walk going on" lists a different record second to show that the cursor was left running. For
    // the case at 0x8010FE98 the answer decides: bit 0x80 lets the walk go on, while an answer
    // without it leaves mark 2 and stops. The flag byte 5 is bit 0x04 together with the active
    // bit.
    play(over_first_list,
         {
             {"by type, apart", by_type, {resident_80022F04, 0}, {touches, touches}, only()},
             {"primary type 11", {by_type, {mover.u8(2), 11}}, {}, {touches, touches}, only()},
             {"the reaction, marked off", {by_type, by_primary(0x8010FD88)}, {}, {touches, reacts}, only(marked_off)},
             {"resident_8001E860", {by_type, by_primary(0x8010FDA8)}, {}, {touches, calls_8001E860}, only()},
             {"the reaction, marked off, the primary record marked",
              {by_type, by_primary(0x8010FDC4)},
              {},
              {touches, reacts},
              only({marked_off, {primary_contact_mark, 2}})},
             {"the reaction, the walk going on",
              {by_type, by_primary(0x8010FDE4), listed(first_list_a, {other, third}), active(third, 67)},
              {},
              {touches, reacts, resident_80022F04, resident_8001DC9C},
              only({marked_off, {third.u8(0), 2}})},
             {"+0x5E at 0: the reaction",
              first_list_case(0x8010FE00),
              {},
              {touches, {resident_8001DC9C, mover, other, 0, 5}},
              only()},
             {"+0x5E set: resident_8001E860",
              {first_list_case(0x8010FE00), {other.u8(0x5E), 1}},
              {},
              {touches, calls_8001E860},
              only()},
             {"bit 0x04 of +0: resident_8001E860 and mark 4",
              {first_list_case(0x8010FE3C), {other.u8(0), 5}},
              {},
              {touches, calls_8001E860, touches, calls_8001E860},
              only({contact_mark, 4})},
             {"bit 0x04 clear: the reaction",
              first_list_case(0x8010FE3C),
              {resident_8001DC9C, 0x7F},
              {touches, reacts},
              only()},
             {"mark 2", first_list_case(0x8010FE98), {}, {touches, reacts}, only({contact_mark, 2})},
             {"mark 2, the walk going on",
              first_list_case(0x8010FE98),
              {resident_8001DC9C, 0x80},
              {touches, reacts, touches, reacts}},
         });
}

TEST(PrimaryChainOverSecondList, ActByType) {
    constexpr Address resident_8002313C = 0x8002313C;
    // Two table words are needed here: the list record's type leads to 0x80110254, and the primary
    // record's type 10 leads on to 0x801102A4. That case also depends on a byte table at
    // 0x8013FF3C indexed by the same type, hence the + 10 in "another class".
    const Values linking = {second_list_case(0x80110254), CaseWord{0x80109A58, 10}(0x801102A4)};
    // A callee without a scripted answer returns 0, which is what the first row relies on. With
    // answer 1 the contact mark is 1, and a nonzero +0x5E in the primary record adds bit 0x80 to
    // give 0x81. Bit 0x80 of an answer has no single meaning: at 0x80110218 it marks the primary
    // record and the walk still ends, while at 0x80110344 it keeps the walk going.
    play(
        over_second_list,
        {
            {"resident_8002313C answers 0",
             second_list_case(0x80110054),
             {},
             {{resident_8002313C, mover, other, placement}, resident_8002313C},
             only()},
            {"resident_8001E860 with 0x400",
             second_list_case(0x80110054),
             {resident_8002313C, 1},
             {resident_8002313C, {resident_8001E860, mover, other, placement, 1024}},
             only({{contact_mark, 1}, {other.u8(0x46), direction >> 4}})},
            {"+0x5E set: mark 0x81",
             {second_list_case(0x80110054), {mover.u8(0x5E), 1}},
             {resident_8002313C, 1},
             {etc},
             {contact_mark, 0x81}},
            {"the reaction", second_list_case(0x80110218), {}, {touches, reacts}, only()},
            {"the reaction's bit 0x80 marks the primary record",
             second_list_case(0x80110218),
             {resident_8001DC9C, 0x80},
             {touches, reacts},
             only({primary_contact_mark, 2})},
            {.name = "linked by class",
             .given = linking,
             .calls = {touches},
             .stores =
                 {begun, {flags, 2}, {mover.u8(4), {2, 2}}, {other.u32(0x10), mover}, {other.u8(4), {2, 0, 0}}, ended}},
            {"another class", {linking, {mem.u8(0x8013FF3C + 10), 4}}, {}, {touches}, only()},
            {"the reaction with 5",
             second_list_case(0x80110314),
             {},
             {touches, {resident_8001DC9C, mover, other, 0, 5}},
             only()},
            {"resident_8001E860, marked",
             second_list_case(0x80110344),
             {},
             {touches, calls_8001E860},
             only({contact_mark, 1})},
            {"resident_8001E860, the walk going on",
             second_list_case(0x80110344),
             {resident_8001E860, 0x80},
             {touches, calls_8001E860, touches, calls_8001E860}},
        });
}

TEST(PrimaryChainOverSecondList, PushesOutAndCalls8001E860) {
    constexpr Address resident_80022E04 = 0x80022E04;
    // The held record is the one that +0x158 of the main actor points to. It is passed over before
    // the contact check, except when the primary record has type 0.
    const Values push_case = {second_list_case(0x801100AC), placement_at_centre()},
                 held = {push_case, {main_actor.u32(0x158), other}};
    // The push angle is +0x68 plus 0x800: -48 + 2048 = 2000, the argument that cos and sin are
    // expected to get.
    const Values byte_5F_16 = {push_case, {mover.u8(0x5F), 16}, {mover.s16(0x68), -48}};
    const Call calls_8001E860_0x1200 = {resident_8001E860, mover, other, placement, 4608};
    // Sub-kind 98 keeps the push settings of the row before it, yet expects neither cos nor sin
    // and a last argument of 0 instead of 0x1200. Sub-kind 3 with an answer of 1 leaves the
    // contact mark untouched.
    play(over_second_list,
         {
             {"apart", push_case, {}, {{resident_80022E04, mover, other, placement}, resident_80022E04}, only()},
             {"the record that the main actor holds", held, {resident_80022E04, 1}, {}},
             {"held, primary type 0",
              {held, {mover.u8(2), 0}},
              {resident_80022E04, 1},
              {resident_80022E04, calls_8001E860_0x1200},
              only({contact_mark, 1})},
             {"pushed out first",
              byte_5F_16,
              {resident_80022E04, 1},
              {resident_80022E04, {math::cos, 2000}, {math::sin, 2000}, calls_8001E860_0x1200},
              only({pushed(), {contact_mark, 1}})},
             {"sub-kind 98 or more",
              {byte_5F_16, {other.u8(3), 98}},
              {resident_80022E04, 1},
              {resident_80022E04, {resident_8001E860, mover, other, placement, 0}},
              only({contact_mark, 1})},
             {"sub-kind 3",
              {push_case, {other.u8(3), 3}},
              {{resident_80022E04, 1}, {resident_8001E860, 1}},
              {resident_80022E04, resident_8001E860},
              only()},
         });
}

TEST(PairReactions, FollowTheFirstRecordsType) {
    const Values marked_off = {other.u8(0), 2};
    // The three routines hold the same reactions at the same distances from their first case, so
    // one set of rows serves them all once the start, the table and the first case are given.
    const auto check = [&](Address start, Address table, Address first_case) {
        const CaseWord reaction{table, 10};
        // The contact call belongs to the scene and precedes the calls of each row. For type 11 it
        // is therefore the sole call, and the routine returns without a change.
        play({"stage-b-01", start, {mover, other}, active(mover, 10), {resident_80022F04, 1}, {resident_80022F04}},
             {
                 {"marked off", reaction(first_case), {}, {reacts}, {}, any, {marked_off, ended}},
                 {"marked off too", reaction(first_case + 0x20), {}, {reacts}, {}, any, {marked_off, ended}},
                 {"resident_8001E860", reaction(first_case + 0x40), {}, {calls_8001E860}, {}, any, ended},
                 {"marked off, A marked",
                  reaction(first_case + 0x5C),
                  {},
                  {reacts},
                  {},
                  any,
                  {marked_off, {primary_contact_mark, 2}, ended}},
                 {"the reaction, the walk going on", reaction(first_case + 0x88), {}, {reacts}, {}, any, marked_off},
                 {"A of type 11", {mover.u8(2), 11}, {}, {}, only()},
                 {.name = "foreign case", .given = reaction(nowhere), .exit = nowhere},
             });
    };
    check(0x8010E6DC, 0x80108FD0, 0x8010E75C);
    check(0x80110800, 0x80109AB0, 0x80110848);
    check(0x80110AC4, 0x80109AE0, 0x80110B18);

    // These registers are what the code before the cases would have set up, so a row can start in
    // the middle of the routine; no contact call is expected then.
    const Values midway = {{s0, mover}, {s1, other}};
    // The cursor starts at 5 so that a store of 0 is visible. Rows with a bare only() thereby also
    // prove that the walk was left running, as with flag byte 9, which is bit 0x08 plus the active
    // bit.
    play({"stage-b-01", 0x8010E6DC, {mover, other}, {object_pass_cursor, 5}},
         {
             {"apart", {}, {}, {touches}, only()},
             {.name = "by type, apart", .calls = {touches}, .holds = only(), .start = 0x80110AC4},
             {"flag bit 0x08: resident_8001E860 only",
              {other.u8(0), 9},
              {resident_80022F04, 1},
              {touches, calls_8001E860},
              only()},
             {.name = "entry 0x8010E75C",
              .given = midway,
              .calls = {reacts},
              .stores = {marked_off, ended},
              .start = 0x8010E75C},
             {.name = "entry 0x8010E77C",
              .given = midway,
              .calls = {reacts},
              .stores = {marked_off, ended},
              .start = 0x8010E77C},
         });
}

// Where the list of store instructions is known, every store takes its own as its mark. The three routines share
// their reactions, each at its own distance from the first.
TEST(PairReactions, MarkEachStoreWithItsInstruction) {
    constexpr Place marked_off = other.u8(0);
    const auto check = [&](Address start, Address table, Address first, const std::vector<Address>& saves) {
        const CaseWord reaction{table, 10};
        // The reactions that end the walk share one store of 0 at first + 0x84. The case that lets
        // it go on begins right after it, at first + 0x88, and so does not pass through it.
        play({"stage-b-01", start, {mover, other}, active(mover, 10), {resident_80022F04, 1}},
             {
                 {.name = "ends the walk",
                  .given = reaction(first),
                  .stores = {{marked_off, 2, marked(first + 0x1C)}, {object_pass_cursor, 0, marked(first + 0x84)}}},
                 {.name = "marked off too",
                  .given = reaction(first + 0x20),
                  .stores = {{marked_off, 2, marked(first + 0x3C)}, {object_pass_cursor, 0, marked(first + 0x84)}}},
                 {.name = "resident_8001E860",
                  .given = reaction(first + 0x40),
                  .stores = {object_pass_cursor, 0, marked(first + 0x84)}},
                 {.name = "is marked",
                  .given = reaction(first + 0x5C),
                  .stores = {{marked_off, 2, marked(first + 0x74)},
                             {primary_contact_mark, 2, marked(first + 0x78)},
                             {object_pass_cursor, 0, marked(first + 0x84)}}},
                 {.name = "the walk going on",
                  .given = reaction(first + 0x88),
                  .stores = {marked_off, 2, marked(first + 0xA0)}},
             });
        Machine machine("stage-b-01");
        // Type 11 has no reaction, so the writes made by the routine itself are just the saves of
        // its frame. Writes that set up the test are filtered out by by_guest.
        machine.given({mover.u8(2), 11}).answer(resident_80022F04, 1);
        machine.call(start, mover, other);
        std::vector<Address> marks;
        for (const ScriptedHost::Write& write : machine.host().writes)
            if (write.by_guest) marks.push_back(write.mark);
        EXPECT_EQ(marks, saves) << std::hex << start;
    };
    // In all three routines the saves lie at +4, +0xC and +0x10 from the start.
    check(0x8010E6DC, 0x80108FD0, 0x8010E75C, {0x8010E6E0, 0x8010E6E8, 0x8010E6EC});
    check(0x80110800, 0x80109AB0, 0x80110848, {0x80110804, 0x8011080C, 0x80110810});
    check(0x80110AC4, 0x80109AE0, 0x80110B18, {0x80110AC8, 0x80110AD0, 0x80110AD4});
}

TEST(PrimaryChainWalks, MarkEachStoreWithItsInstruction) {
    const Values marked_by_type = {first_list_case(0x8010FD40), CaseWord{0x80109890, 10}(0x8010FDC4)};
    // The final store of 0 has a lower address than the two marks before it, because this case
    // jumps back to the end of the case at 0x8010FD88.
    play(over_first_list, {{.name = "marked",
                            .given = marked_by_type,
                            .stores = {{object_pass_cursor, 2, marked(0x8010FC60)},
                                       {object_pass_cursor, 1, marked(0x8010FC7C)},
                                       {other.u8(0), 2, marked(0x8010FDD8)},
                                       {primary_contact_mark, 2, marked(0x8010FDE0)},
                                       {object_pass_cursor, 0, marked(0x8010FDA4)}}}});
    // Adjacent bytes are stored one at a time, so each has its own mark, while ActByType can give
    // them as a group such as {2, 2}.
    play(over_second_list, {{.name = "linked by class",
                             .given = {second_list_case(0x80110254), CaseWord{0x80109A58, 10}(0x801102A4)},
                             .stores = {{object_pass_cursor, 2, marked(0x8010FFE8)},
                                        {object_pass_cursor, 1, marked(0x80110004)},
                                        {flags, 2, marked(0x801102F4)},
                                        {mover.u8(4), 2, marked(0x801102F8)},
                                        {mover.u8(5), 2, marked(0x801102FC)},
                                        {other.u32(0x10), mover, marked(0x80110300)},
                                        {other.u8(4), 2, marked(0x80110304)},
                                        {other.u8(5), 0, marked(0x80110308)},
                                        {other.u8(6), 0, marked(0x80110310)},
                                        {object_pass_cursor, 0, marked(0x80110340)}}}});

    // With empty lists the saves of the frame are the only stores.
    const auto save_marks = [](Address entry) {
        Machine machine("stage-b-01");
        machine.call(entry);
        std::vector<Address> marks;
        for (const ScriptedHost::Write& write : machine.host().writes)
            if (write.by_guest) marks.push_back(write.mark);
        return marks;
    };
    // The last two saves are 8 bytes apart instead of 4. The instruction between them is the load
    // of the count that the access test expects before the save of s0; the other walk has the same
    // gap.
    EXPECT_EQ(save_marks(0x8010FBEC),
              (std::vector<Address>{0x8010FBF8, 0x8010FBFC, 0x8010FC00, 0x8010FC04, 0x8010FC08, 0x8010FC10}));
    EXPECT_EQ(save_marks(0x8010FF6C), (std::vector<Address>{0x8010FF78, 0x8010FF7C, 0x8010FF80, 0x8010FF84, 0x8010FF88,
                                                            0x8010FF8C, 0x8010FF90, 0x8010FF98}));
}

TEST(PairReactions, OnlyTheHandlerWithoutATestJumpsThroughTheHost) {
    Machine machine("stage-b-01");
    // The record's type is left at 0, so the first word of each table is the one used. Both words
    // point 0x40 past the first case, to the reaction that calls resident_8001E860.
    machine.given({{mem.u32(0x80109AB0), 0x80110888}, {mem.u32(0x80109AE0), 0x80110B58}}).answer(resident_80022F04, 1);
    machine.call(0x80110800, mover, other);
    EXPECT_EQ(machine.jumps(), std::vector<Address>{0x80110888});
    // The list of jumps describes the latest call alone: it is empty here although the call before
    // it recorded one.
    machine.call(0x80110AC4, mover, other);
    EXPECT_TRUE(machine.jumps().empty());
}

TEST(PairReactions, EndTheWalkUnlessTheSecondAnswerHasBit0x80) {
    // The answer 0x7F sets every bit below 0x80 and still ends the walk. The contact mark becomes
    // 1 either way, and the cursor keeps its 5 when the walk goes on.
    play({"stage-b-01", 0x80110950, {mover, other}, {object_pass_cursor, 5}, {resident_80022F04, 1}},
         {
             {"apart", {}, {resident_80022F04, 0}, {touches}, only()},
             {"walk ended", {}, {resident_8001E860, 0x7F}, {touches, calls_8001E860}, only({{contact_mark, 1}, ended})},
             {"bit 0x80: walk goes on",
              {},
              {resident_8001E860, 0x80},
              {touches, calls_8001E860},
              only({contact_mark, 1})},
         });
}

}  // namespace
}  // namespace test::contacts
