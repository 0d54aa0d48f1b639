// The frame's order, and the contacts in which the main actor has no part.
#include "tests/overlays/stage-z/contacts/contacts.h"

namespace test::contacts {
namespace {

// The stack grows downward, and its starting top, 0x80140E38, is the address of the count itself.
// The first word pushed therefore lands just below the count, at 0x80140E34.
constexpr Place stacked_count = mem.u16(0x80140E38), top = mem.u32(0x80140E3C);

// The values passed here are a base for the whole table, and a row's own values override them. In
// the stack test, for example, the row "alone" turns a stacked_count of 2 into 1.
Scene pair(Address start, Values given = {}, Answers answers = {}) {
    return {"stage-z-01", start, {one, two, link}, given, answers, arithmetic};
}

// Several of the addresses expected here are the entry points of later tests: 0x8010D0C4 pairs the
// stacked actors, 0x8010C6E0 and 0x8010D308 pair listed records, and 0x8010DB50 and 0x8010DDAC
// walk the record chain. A change in their order shows up here, not in those tests.
TEST(Frame, RunsThePassesFromWhereTheStepByteEnters) {
    // The calls are grouped by the parts that can drop out. The groups first and rest appear in
    // each row below, while main_pass and walk depend on the step byte and on the fields at +0x158
    // and +0x164.
    const Calls first{{0x8002288C, main}, 0x8010D0C4}, main_pass{{0x80022760, main}, {0x8010D490, main}},
        walk{{0x8010D720, main}},
        rest{0x80022554, 0x8010DB50, 0x8010DDAC, 0x8010B930, 0x8010C6E0, 0x8010D308, {0x8010A854, main}};
    // Positional rows give the name, given values, answers, expected calls, expected changes and
    // result. Step byte 0 runs the full sequence, and so does 8, which lies past the three-entry
    // table. Step bytes 1 and 2 leave out main_pass and walk, but with step byte 1 a +0x164 of 10
    // brings walk back.
    play(pair(0x8010E4B0, {mem.u32(0x801095A8), {0x8010E508, 0x8010E518, 0x8010E544}}),
         {{.name = "all", .calls = {first, main_pass, walk, rest}, .stores = {{top, 0x80140E38}, {stacked_count, 0}}},
          {"beyond the table", {{main.u8(0), 8}, {main.u32(0x158), 1}}, {}, {first, main_pass, walk, rest}},
          {"step byte 1", {{main.u8(0), 1}, {main.u32(0x158), 2}}, {}, {first, rest}},
          {"grab state 10", {{main.u8(0), 1}, {main.u32(0x158), 2}, {main.u8(0x164), 10}}, {}, {first, walk, rest}},
          {"step byte 2", {main.u8(0), 2}, {}, {first, rest}}});
}

// 64 words take 0x100 bytes, so the full stack's top is 0x80140E38 - 0x100 = 0x80140D38. Actor 1
// sits at the high end and actor 64 at the low end. The zero just below, at 0x80140D34, shows that
// the 65th push is dropped without writing a word or moving the count and top.
TEST(ContactStack, HoldsSixtyFour) {
    Machine machine("stage-z-02");
    machine.call(0x8010E5A8);
    for (int actor = 1; actor <= 65; ++actor) machine.call(0x8010E5C4, actor);
    EXPECT_THAT(
        machine,
        Holds({{stacked_count, 64}, {top, 0x80140D38}, {mem.u32(0x80140D34), {0, 64}}, {mem.u32(0x80140E34), 1}}));
}

// The mutual resolver takes a mode as its third argument and may move either actor. In the rows
// below the one-sided one changes just its first argument, so the order of the two actors matters
// in the expected calls.
constexpr Address resolve_mutual = 0x8010C990, resolve_one_sided = 0x8010CDEC;

TEST(ContactStack, PairsGoByBothKinds) {
    // Handlers are found by kind minus 8: kind 48 of the first actor gives index 40, and kind 47
    // of the second gives 39. The first handler decides which second table is read: 0x8010D1FC
    // uses the one at 0x80109150, while 0x8010D244 uses the one at 0x801091F8.
    const auto via = [](Address first, Address second = 0) {
        return Values{{mem.u32(0x801090A8 + 4 * 40), first},
                      {mem.u32((first == 0x8010D1FC ? 0x80109150 : 0x801091F8) + 4 * 39), second}};
    };
    // The count, not the words in memory, limits the pairing: three actors lie at record(9), but a
    // count of 2 leaves just one pair. With 3, each actor meets those after it, giving three
    // calls. Kind 46 as second is passed over although the first handler, 0x8010D1BC, is still
    // set.
    play(pair(0x8010D0C4, {{stacked_count, 2},
                           {top, record(9)},
                           {record(9).u32(), {one, two, three}},
                           active(one, 48),
                           active(two, 47),
                           via(0x8010D1BC)}),
         {{"every pair",
           {{stacked_count, 3}, active(two, 48), active(three, 8)},
           {},
           {{resolve_one_sided, one, two}, {resolve_one_sided, one, three}, {resolve_one_sided, two, three}}},
          {"alone", {stacked_count, 1}, {}, {}},
          {"inactive", {two.u8(0), 2}, {}, {}},
          {"second kind 46", {two.u8(2), 46}, {}, {}},
          {"unknown first", {one.u8(2), 49}, {}, {}},
          {"unknown second", {via(0x8010D1FC), {two.u8(2), 7}}, {}, {}},
          {"mode 0", via(0x8010D1FC, 0x8010D22C), {}, {{resolve_mutual, one, two, 0}}},
          {"mode 1", via(0x8010D1FC, 0x8010D238), {}, {{resolve_mutual, one, two, 1}}},
          {"mode 2", via(0x8010D244, 0x8010D2A0), {}, {{resolve_mutual, one, two, 2}}},
          {"swapped", via(0x8010D244, 0x8010D290), {}, {{resolve_mutual, two, one, 1}}},
          {"the second, one-sided", via(0x8010D244, 0x8010D27C), {}, {{resolve_one_sided, two, one}}},
          {"nothing", via(0x8010D2B0), {}, {}}});
}

// They meet within 100 units; the first rests on the second at y -150 and lies under it at 110.
const Values cylinders{sized(one, 30, 50, 120), sized(two, 70, 80, 140)};
// With sized(one, 30, 50, 120) the first actor covers y - 50 to y + 70, and the second, at 0,
// covers -80 to 60. Negative y is up, so they touch at y -150 (-150 + 70 = -80) and at y 110 (110
// - 50 = 60). The radii 30 + 70 give the 100 units.
constexpr Place x = one.s16(0x2E), y = one.s16(0x32), code = one.u8(0x5F), other_code = two.u8(0x5F),
                marks = one.u8(0x29);

// At x 90 the overlap is 10, so either the first goes to x 100 or the second to -10, and codes 2
// and 3 change places with the one moved. Kind 0x2F gets code 8 on whichever side it stands. In
// "below", both overlaps are 20 (100 - 80 and 110 - 90), and the tie is settled vertically by
// lifting the second to y -20.
TEST(ContactStack, SeparatesAlongTheShallowerAxis) {
    constexpr Place speed = one.s16(0x44), other_speed = two.s16(0x44), other_marks = two.u8(0x29);
    play({"stage-z-01",
          resolve_mutual,
          {one, two, 0},
          {cylinders, {x, 90}, {one.s16(0x60), 5}, {one.s16(0x56), 6}},
          {},
          arithmetic},
         {{"apart", {x, 101}, {}, {}, only(), -1},
          {"the first is moved",
           {},
           {},
           {{resident_turn_direction, 0, 5, 1}},
           only({{x, 100}, {code, 2}, {other_code, 3}}),
           0},
          {"the second is moved",
           {other_speed, 1},
           {resident_turn_direction, 1},
           {resident_turn_direction},
           only({{two.s16(0x2E), -10}, {code, 3}, {other_code, 2}}),
           0},
          {"kind 8", {one.u8(2), 8}, {}, {{resident_turn_direction, 0, 6, 1}}},
          {"kind pair 0x2F, 0x30",
           {{one.u8(2), 0x2F}, {two.u8(2), 0x30}},
           {},
           {resident_turn_direction},
           {{code, 8}, {other_code, 3}}},
          {"kind pair 0x30, 0x2F",
           {{one.u8(2), 0x30}, {two.u8(2), 0x2F}},
           {},
           {resident_turn_direction},
           {{code, 2}, {other_code, 8}}},
          {"too shallow", {{x, 4}, {y, -131}}, {}, {}, only(), -1},
          {"on top", {{x, 3}, {y, -131}}, {}, {}, only({{y, -150}, {marks, 0x80}, {other_marks, 1}}), 2},
          {"below", {{x, 80}, {y, 90}}, {}, {}, only({{two.s16(0x32), -20}, {marks, 1}, {other_marks, 0x80}}), 3}});
    // Mode 3 has bits 0 and 1 set. The signs of the two speeds now decide how often
    // resident_turn_direction is asked: twice when both are 0, once for 1 against -1, and not at
    // all for -1 against 1, where the codes stay unwritten too. Bit 0 also leaves out the mark on
    // the carrying actor that mode 0 sets.
    play({"stage-z-01", resolve_mutual, {one, two, 3}, {cylinders, {x, 90}}, {}, arithmetic},
         {{"both speeds 0", {}, {}, {resident_turn_direction, resident_turn_direction}, {{code, 2}, {other_code, 3}}},
          {"speed positive, other negative",
           {{speed, 1}, {other_speed, -1}},
           {},
           {resident_turn_direction},
           {{code, 2}, {other_code, 3}}},
          {"speed negative, other positive",
           {{speed, -1}, {other_speed, 1}},
           {},
           {resident_turn_direction},
           only({x, 100})},
          {"mode bit 0, no carrying mark", {{x, 3}, {y, -131}}, {}, {}, only({{y, -150}, {marks, 0x80}}), 2}});
}

// An overlap of 40 is still resolved, and 41 is too deep. Sideways, x 60 overlaps by 40 and is
// pushed to 100, while -59 at +0x36 overlaps by 41 and leads to state 2. Above, y -110 is 40 from
// resting at -150 and -109 is 41. A set byte at +0xBF prevents the stacking and changes the result
// from 2 to 1.
TEST(ContactStack, OneSidedResolverPushesStacksOrSetsTheDeepMarks) {
    play(pair(resolve_one_sided, cylinders),
         {{"pushed", {x, 60}, {}, {resident_turn_direction}, only({{x, 100}, {code, 2}}), 0},
          {"more than 40 in",
           {one.s16(0x36), -59},
           {},
           {},
           only({{contact_angle, 0x400}, {one.u8(0x2B), 0x40}, in_state_2(one, 2)}),
           0},
          {"above", {y, -110}, {}, {}, only({{marks, 1}, {y, -150}}), 2},
          {"too deep above", {y, -109}, {}, {}, only(in_state_2(one, 2)), 2},
          {"barred from stacking", {{y, -110}, {one.u8(0xBF), 1}}, {}, {}, only(), 1},
          {"below", {y, 70}, {}, {}, only({y, 110}), 3},
          {"apart", {y, 111}, {}, {}, only(), -1}});
}

// The result equals the first actor's +0x2B byte after the walk: 1 for pushed out, 0x80 for
// attached, and 0x11 when a contact adds 1 to an earlier 0x10.
TEST(ContactWalk, PushesOutOrAttachesAtTheFirstContact) {
    constexpr Address push_out_of_cylinder = 0x8010BB54, push_out_or_attach = 0x8010BCB8;
    constexpr Place marks_2B = one.u8(0x2B);
    // Listing the second actor twice shows where the walk stops: one call means that it ended at
    // the first contact, two that it went on.
    const Values lists{cylinders, list(lists_1_b, {two, two}), {two.u32(0xC8), link}, {link.s32(0x2C), {500, 0, 0}}};
    const Values first_descriptor_record{
        list(lists_0_b, {three}), active(three, 0), {three.u8(0xC), 9}, {marks_2B, 0x10}};
    // The called routines really run here, so their effects can be checked. For kind 0x3F the
    // centre comes from +0x2C of the link record: 500 + 100 gives the pushed-out x of 600. At y
    // -151 the first actor is one unit clear of resting on the second, so both listings are tried
    // and nothing changes.
    play({"stage-z-01", 0x8010BE54, {one, 1}, lists, {all_others, runs}, arithmetic},
         {{"kind 0x18",
           {active(two, 0x18), {x, 90}},
           {},
           {{push_out_of_cylinder, one, two}},
           only({{x, 100}, {marks_2B, 1}}),
           1},
          {"kind 0x18, above",
           {active(two, 0x18), {y, -151}},
           {},
           {push_out_of_cylinder, push_out_of_cylinder},
           only(),
           0},
          {"kind 0x3F, by its link record",
           {active(two, 0x3F), {x, 590}},
           {},
           {{push_out_or_attach, one, two, link}},
           only({{x, 600}, {marks_2B, 1}}),
           1},
          {"kind 0x3F, attached",
           {active(two, 0x3F), {x, 600}, {two.u8(0x5E), 1}},
           {},
           {push_out_or_attach},
           only({{marks_2B, 0x80}, {two.u8(0x2B), 1}, {two.u32(0x10), one}}),
           0x80}});
    // With argument 0 the walk takes its records from lists_0_b, and the second actor, still
    // listed twice in lists_1_b, causes no call. An answer of -1 from resident_80023A04 means no
    // contact, so the 0x10 stays as it was.
    play({"stage-z-01", 0x8010BE54, {one, 0}, {lists, active(two, 0x18), first_descriptor_record}},
         {{"a record of the first descriptor's list B", {}, {}, {{resident_80023A04, one, three, 0}}, {}, 0x11},
          {"resident_80023A04 answers -1", {}, {resident_80023A04, -1}, {resident_80023A04}, {}, 0x10}});
}

TEST(PairPasses, Kind45AndKind8RecordsArePaired) {
    // The kind 45 record is passed first wherever it stands in the list, and two records of kind
    // 45 are not paired with each other. The last row fixes the loads: the first record's kind is
    // read once for each partner, and read again after the call.
    play(pair(0x8010D308, {list(lists_0_a, {one, two, three}), active(one, 45), active(two, 8), active(three, 45)}),
         {{"either order", {}, {}, {{resident_80023A04, one, two, 2}, {resident_80023A04, three, two, 2}}},
          {"+0 of 7 or 2 takes no part", {{one.u8(0), 7}, {three.u8(0), 2}}, {}, {}},
          {"alone", list(lists_0_a, {one}), {}, {}, only({mem.u8(0x1F800183), 1})},
          {.name = "the first one's kind read once",
           .given = {{one.u8(2), 8}, {two.u8(2), 45}, {three.u8(2), 8}},
           .accesses = {etc, load(two.u8(0)), load(one.u8(2)), load(two.u8(2)), resident_80023A04, etc,
                        load(three.u8(0)), load(one.u8(2)), load(three.u8(2)), load(mem.u8(0x1F800182)), etc}}});
}

TEST(PairPasses, TheSecondListsCasesActOnTheFirstListsRecords) {
    constexpr Address resident_8002421C = 0x8002421C, resident_800240FC = 0x800240FC;
    const Values kind_21 = active(one, 0x21);
    // The handler is chosen by the second record's kind minus 3, so kind 68 reads entry 65. The
    // row with kind 69 looks past the entry set here and expects no call.
    const auto pass = [&](Address handler) {
        return pair(0x8010C6E0, {list(lists_0_a, {one}),
                                 list(lists_1_a, {two}),
                                 kind_21,
                                 active(two, 68),
                                 {mem.u32(0x80108FA0 + 4 * 65), handler}});
    };
    // Two first-list records against three second-list entries make four calls, not six, because
    // link was never made active. A first-list record is left out when its kind is 0x2E, its +0 is
    // 2, or its +0 has bit 0x08, as 9 does.
    play(pass(0x8010C804), {{"each with each",
                             {list(lists_0_a, {one, three}), list(lists_1_a, {two, link, two})},
                             {},
                             {{0x8010C548, one, two}, 0x8010C548, {0x8010C548, three, two}, 0x8010C548}},
                            {"kind 0x2E", {one.u8(2), 0x2E}, {}, {}},
                            {"+0 is 2", {one.u8(0), 2}, {}, {}},
                            {"bit 0x08", {one.u8(0), 9}, {}, {}},
                            {"unknown kind", {two.u8(2), 69}, {}, {}}});
    // The answer of resident_8002421C is not acted on in this case. The handler 0x8010C82C,
    // further down, sets a mark on the same answer of 2.
    play(pass(0x8010C818),
         {{"resident_8002421C", {}, {resident_8002421C, 2}, {{resident_8002421C, one, two}}, only()}});
    // The second list's count is read before the first list's is kept, and each first-list entry before their count.
    play(pass(0x8010C818),
         {{.name = "in order",
           .accesses = {load(mem.u32(0x1F80013C)), load(mem.u8(0x1F800144)), load(mem.s16(0x1F800150)),
                        store(mem.u8(0x1F800183), 1), etc, load(mem.u8(0x1F800183)), store(mem.u8(0x1F800183), 0),
                        load(one.u8(2)), etc}}});
    play(pass(0x8010C938), {{"nothing", {}, {}, {}}});
    // The first record's kind selects the test: 0x21 asks resident_80023A04, 0x2D asks nothing,
    // and the kind 1 tried here asks resident_8002421C. For resident_80023A04 a miss is -1, so the
    // unset answer of 0 counts as a contact.
    play(pass(0x8010C82C),
         {{"kind 0x21, state 2", {}, {}, {{resident_80023A04, one, two, 0}}, only(in_state_2(one, 1))},
          {"resident_80023A04 answers -1", {}, {resident_80023A04, -1}, {resident_80023A04}, only()},
          {"other kinds, answer 2", {one.u8(2), 1}, {resident_8002421C, 2}, {resident_8002421C}, only({marks, 1})},
          {"kind 0x2D", {one.u8(2), 0x2D}, {}, {}}});

    // These rows are played through the walk's case and through a routine of its own, so the two
    // must stay in step. Here an answer of 0 is a miss, unlike with resident_80023A04. A set +0x5E
    // on the second record changes the value at +5 from 1 to 2.
    const Rows into_state_2{
        {"state 2, +5 = 1", {}, {resident_800240FC, 1}, {{resident_800240FC, one, two}}, only(in_state_2(one, 1))},
        {"+0x5E set, +5 = 2", {two.u8(0x5E), 1}, {resident_800240FC, 1}, {resident_800240FC}, only(in_state_2(one, 2))},
        {"resident_800240FC answers 0", {}, {}, {resident_800240FC}, only()}};
    // The kind check belongs to the walk's case alone. The separate routine below is played
    // without kind 0x21 being set and must still pass the shared rows.
    play(pass(0x8010C894), into_state_2 + Rows{{"not kind 0x21", {one.u8(2), 1}, {}, {}}});
    play(pair(0x8010EDA8), into_state_2);

    // resident_800240FC is called in each row, so the conditions guard the change of state and not
    // the test itself. It takes both main's +0x10 pointing to the record and a set +0x78 to block
    // the change: the first row has the pointer alone and still reaches state 3.
    const Rows to_state_3{{"state 3",
                           {main.u32(0x10), one},
                           {resident_800240FC, 1},
                           {{resident_800240FC, one, two}},
                           only({{one.u8(0), 2}, {one.u8(4), 3}})},
                          {"main_actor +0x10 points to it with +0x78 set",
                           {{main.u32(0x10), one}, {main.u8(0x78), 1}},
                           {resident_800240FC, 1},
                           {resident_800240FC},
                           only()},
                          {"past state 2", {one.u8(4), 3}, {resident_800240FC, 1}, {resident_800240FC}, only()}};
    play(pass(0x8010C8E4), to_state_3);
    play(pair(0x8010EF30), to_state_3);
}

// ---- the record chain ----

constexpr Address resident_8001DC9C = 0x8001DC9C, resident_8001E860 = 0x8001E860, resident_800216B4 = 0x800216B4;
constexpr Place other_byte_2B = two.u8(0x2B), progress_800BF873 = mem.u8(0x800BF873);

/// The other record is listed twice, so that the calls show whether the walk goes on.
Scene chain_meets(ListAt list_at, int kind, Values given = {}) {
    // The chain starts at the word at 0x800F2738 and holds one record unless a row links more
    // through +0x24. Any list other than lists_0_a selects 0x8010DDAC, so lists_1_a is the one
    // that fits. The answer of 1 makes resident_80022F04 report a meeting by default.
    return pair(list_at == lists_0_a ? 0x8010DB50 : 0x8010DDAC,
                {{mem.u32(0x800F2738), one}, active(one, 0), list(list_at, {two, two}), active(two, kind), given},
                {resident_80022F04, 1});
}

// The fields follow the order of a positional row. The changes are wrapped in only() when played,
// so a row must name whatever it alters.
struct Meeting {
    const char* name;
    Values given;
    Answers answers;
    Calls calls;
    Values changes;
    // True when the walk should go on to the second listing of the same record. Such a row needs
    // the same calls both times, since its list of calls is simply doubled.
    bool goes_on = false;
};

/// Plays each both in the walk and through the routine of its own, if there is one.
void meet_in_both(const Scene& walk, Address handler, std::initializer_list<Meeting> meetings) {
    for (const Meeting& meeting : meetings) {
        play(walk, {{meeting.name, meeting.given, meeting.answers,
                     meeting.goes_on ? meeting.calls + meeting.calls : meeting.calls, only(meeting.changes)}});
        // A routine played alone has no list to walk, so the cursor shows its decision: it starts
        // at 5, stays 5 when the walk may go on, and is cleared to 0 to end it.
        if (handler)
            play(pair(handler, {walk.given, {object_pass_cursor, 5}}, walk.answers),
                 {{meeting.name, meeting.given, meeting.answers, meeting.calls,
                   only({meeting.changes, {object_pass_cursor, meeting.goes_on ? 5 : 0}})}});
    }
}

TEST(ChainPasses, EveryUnmarkedRecordWalksTheList) {
    constexpr Address resident_80021394 = 0x80021394;
    // The second record is listed once here, replacing the double listing, so two calls mean two
    // chain records, joined through +0x24. A 2 in the first one's +0x2B skips that record, but the
    // chain is still followed to the third.
    play(chain_meets(lists_0_a, 8, {list(lists_0_a, {two}), {one.u32(0x24), three}, active(three, 0)}),
         {{"both", {}, {}, {{resident_80021394, one, two, 256}, {resident_80021394, three, two, 256}}},
          {"marked", {one.u8(0x2B), 2}, {}, {{resident_80021394, three}}},
          {"kind 0x50", {two.u8(2), 0x50}, {}, {{0x80021DF4, one, two}, 0x80021DF4}}});
    play(chain_meets(lists_1_a, 12, list(lists_1_a, {two})),
         {{"kind 12", {}, {}, {{0x80023618, one, two}}},
          {"kind 18", {two.u8(2), 18}, {}, {{resident_800216B4, one, two, 0}}},
          {"kind 103", {two.u8(2), 103}, {}, {resident_800216B4}},
          {"unknown kind", {two.u8(2), 4}, {}, {}}});
}

TEST(ChainPasses, ListAOfDescriptor0) {
    // A meeting ends the walk whether or not the mark is written. Bit 4 in the answer of
    // resident_8001DC9C just keeps the 10 out of the other record's +0x2B.
    meet_in_both(
        chain_meets(lists_0_a, 0x2D), 0x8010EA50,
        {{"mode 4", {}, {}, {{resident_80022F04, one, two}, {resident_8001DC9C, one, two, 0, 4}}, {other_byte_2B, 10}},
         {"answer bit 4", {}, {resident_8001DC9C, 4}, {resident_80022F04, resident_8001DC9C}, {}},
         {"no meeting", {}, {resident_80022F04, 0}, {resident_80022F04}, {}, true}});
    // A +0 of 9 shares bit 8 with the mask 0x0A, which swaps resident_8001DC9C for
    // resident_8001E860. The answer 0x80 goes with a walk that continues, as it does in the later
    // rows that give it.
    meet_in_both(chain_meets(lists_0_a, 0x42), 0x8010EC7C,
                 {{"mode 1", {}, {}, {resident_80022F04, {resident_8001DC9C, one, two, 0, 1}}, {}},
                  {"bits 0x0A",
                   {two.u8(0), 9},
                   {resident_8001E860, 0x80},
                   {resident_80022F04, {resident_8001E860, one, two, 0, 0}},
                   {},
                   true}});
    // Handler 0 means that this case has no routine of its own, so it is played in the walk alone.
    meet_in_both(
        chain_meets(lists_0_a, 0x2E), 0,
        {{"bit 0x20 of 0x800BFE56 clear", {}, {}, {{resident_800216B4, one, two, 0}}, {}, true},
         {"with bit 0x20 of 0x800BFE56", {progress_800BFE56, 0x20}, {}, {resident_80022F04, resident_8001DC9C}, {}}});
}

TEST(ChainPasses, ListAOfDescriptor1) {
    constexpr Address resident_8002313C = 0x8002313C;
    // The angle is stored divided by 16: 0x230 becomes 0x23 in the other record's +0x46. A set
    // +0x5E on the first record adds 0x80 to the mark, turning 1 into 0x81.
    const Values set_62{{two.s16(0x62), 1}, {contact_angle, 0x230}};
    meet_in_both(chain_meets(lists_1_a, 3, {two.u32(0xC0), link}), 0x8010ED00,
                 {{"mode 5",
                   {},
                   {resident_8002313C, 1},
                   {{resident_8002313C, one, two, link}, {resident_8001DC9C, one, two, 0, 5}},
                   {}},
                  {"+0x62 set",
                   set_62,
                   {resident_8002313C, 1},
                   {resident_8002313C, {resident_8001E860, one, two, link, 0x400}},
                   {{other_byte_2B, 1}, {two.u8(0x46), 0x23}}},
                  {"+0x62 and +0x5E set",
                   {set_62, {one.u8(0x5E), 1}},
                   {resident_8002313C, 1},
                   {resident_8002313C, resident_8001E860},
                   {{other_byte_2B, 0x81}, {two.u8(0x46), 0x23}}}});
    // The first record's kind picks the reaction: 9 goes to resident_8001DC9C and leaves no mark,
    // while kind 0 goes to resident_8001E860 and marks the other with 1. With kind 3 and the byte
    // at 0x800BF873 set, the call is still made but the mark is not.
    meet_in_both(chain_meets(lists_1_a, 48), 0,
                 {{"other kinds", {}, {}, {resident_80022F04, resident_8001E860}, {other_byte_2B, 1}},
                  {"kind 9",
                   {one.u8(2), 9},
                   {resident_8001DC9C, 0x80},
                   {resident_80022F04, {resident_8001DC9C, one, two, 0, 0}},
                   {},
                   true},
                  {"byte 0x800BF873 set",
                   {{one.u8(2), 3}, {progress_800BF873, 1}},
                   {},
                   {resident_80022F04, resident_8001E860},
                   {}}});
    // The record's kind is read once for both kinds.
    play(chain_meets(lists_1_a, 48),
         {{.name = "other kinds, in order",
           .accesses = {etc, resident_80022F04, load(progress_800BF873), load(one.u8(2)), resident_8001E860, etc}}});
    // The other record stands at (1, 2, 3), and with these cylinders the first touches it from
    // below at 110 more, hence the expected y of 2 + 110 = 112. The rows also rely on main's
    // +0x158 pointing to the other record.
    const Scene kind_65 = chain_meets(lists_1_a, 65, {cylinders, placed(two, 1, 2, 3), {main.u32(0x158), two}});
    meet_in_both(kind_65, 0x8010EAB4,
                 {{"mode 0x1101", {}, {}, {resident_80022F04, {resident_8001DC9C, one, two, 0, 0x1101}}, {}},
                  {"placed onto the other",
                   {code, 16},
                   {resident_8001DC9C, 0x80},
                   {resident_80022F04, resident_8001DC9C},
                   placed(one, 1, 112, 3),
                   true},
                  {"+0x5E set",
                   {{code, 16}, {two.u8(0x5E), 1}},
                   {},
                   {resident_80022F04, {resident_8001DC9C, one, two, 0, 1}},
                   {}},
                  {"byte 0x800BF873 set",
                   {{code, 16}, {progress_800BF873, 1}},
                   {},
                   {resident_80022F04, resident_8001E860},
                   {}}});
    // Kind 1 makes no call at all, not even to resident_80022F04, which the kind 0 rows above
    // reach first.
    play(kind_65, {{"the word at 0x800E7FD8", {one.u8(2), 1}, {}, {}}});

    // The walk and the separate routine have a jump table each, with five entries for kinds 0 to 4
    // of the first record. Both are filled so that the same rows can run through either.
    const Values tables{{mem.u32(0x80109578), {0x8010DFC0, 0x8010DFEC, 0x8010E00C, 0x8010E028, 0x8010E048}},
                        {mem.u32(0x801095C8), {0x8010EE5C, 0x8010EE98, 0x8010EEB8, 0x8010EED4, 0x8010EF00}}};
    // The 2 written to the first record's +0x2B is the value that makes a chain pass skip a
    // record, as the row "marked" shows earlier.
    const Values marked{one.u8(0x2B), 2}, mark_2{two.u8(7), 2};
    const Calls reacts{resident_80022F04, {resident_8001DC9C, one, two, 0, 0}};
    // Kinds 0 to 4 reach the five table entries in turn, with 0 as the default in the first two
    // rows. A set +0x5E raises kind 0's mark from 1 to 2. Kind 11 lies past the table: the meeting
    // is tested, nothing reacts, and the walk goes on.
    meet_in_both(chain_meets(lists_1_a, 47, tables), 0x8010EE08,
                 {{"mark 1", {}, {}, reacts, {{two.u8(7), 1}, marked}},
                  {"+0x5E set", {one.u8(0x5E), 1}, {}, reacts, {mark_2, marked}},
                  {"mark 2", {one.u8(2), 1}, {}, reacts, mark_2},
                  {"other reaction", {one.u8(2), 2}, {}, {resident_80022F04, resident_8001E860}, {}},
                  {"mark 2 and marked", {one.u8(2), 3}, {}, reacts, {mark_2, marked}},
                  {"mark 2, goes on", {one.u8(2), 4}, {}, reacts, mark_2, true},
                  {"kind 11", {one.u8(2), 11}, {}, {resident_80022F04}, {}, true}});
}

}  // namespace
}  // namespace test::contacts
