// The main actor pass, its object contact walk, and its searches.
#include "tests/overlays/stage-z/contacts/contacts.h"

namespace test::contacts {
namespace {

// fine_y overlaps y: on this little-endian machine the halfword at 0x32 is the upper half of the
// word at 0x30. A store of -130 * 65536 to fine_y therefore sets y to -130 and clears the fraction
// below it.
constexpr Place x = main.s16(0x2E), y = main.s16(0x32), z = main.s16(0x36), fine_y = main.s32(0x30),
                direction_byte = main.u8(0x2B), push_direction_code = main.u8(0x5F), flag_60 = main.u8(0x60),
                byte_145 = main.u8(0x145), mode_byte = main.u8(0x144), direction_of_motion = main.s16(0x140),
                marks = one.u8(0x29);
constexpr Address resident_80020364 = 0x80020364, resident_8001F40C = 0x8001F40C, resident_8001FDB4 = 0x8001FDB4,
                  resident_80022C78 = 0x80022C78;

// Starts a routine directly, without a list walk in front of it. The link record is there for the
// platform cases, which read a position from it.
Scene pair(Address start, Values given, Answers answers = {}) {
    return {"stage-z-01", start, {main, one, link}, given, answers, arithmetic};
}
// Reaches a handler through the pass itself. Object one is the single entry of the first A list,
// and its kind, 80, selects table word 79, so the index is the kind less 1. The handler's address
// is planted in that word. The caller's values come last, so that a case can replace any of the
// set-up.
Scene main_actor_pass_at(Address handler, Values given = {}, Answers answers = {}) {
    return pair(0x8010D490, {list(lists_0_a, {one}), active(one, 80), {mem.u32(0x801092A0 + 4 * 79), handler}, given},
                answers);
}
// Works the same way for the walk over the other A list, but with another offset: kind 103 selects
// word 100, so the index is the kind less 3.
Scene object_contact_walk_at(Address handler, Values given = {}, Answers answers = {}) {
    return pair(0x8010D720, {list(lists_1_a, {one}), active(one, 103), {mem.u32(0x801093E0 + 4 * 100), handler}, given},
                answers);
}

TEST(MainActorPass, WalkPicksEachContact) {
    constexpr Address contact_placement_without_status_test = 0x8010B724, resident_800205CC = 0x800205CC;
    // Object two is in the list but is not made active, so the first case expects calls for one
    // and three alone. In the second case the callee writes 0 to object_pass_cursor, and the walk
    // ends before it reaches three.
    const Values of_three{list(lists_0_a, {one, two, three}), active(three, 80)};
    // Kind 81 gets no call. With byte +0xC at 9 the object goes to the placement routine instead
    // of the handler its kind selects, and bit 0x8000 of the flag halfword stops that call as
    // well.
    play(main_actor_pass_at(0x8010D5C0),
         {{"skips the inactive", of_three, {}, {{resident_800205CC, main, one}, {resident_800205CC, main, three}}},
          {"stopped by a callee", of_three, {resident_800205CC, sets({object_pass_cursor, 0})}, {resident_800205CC}},
          {"unknown kind", {one.u8(2), 81}, {}, {}},
          {"byte +0xC at 9", {one.u8(0xC), 9}, {}, {{contact_placement_without_status_test, main, one}}},
          {"bit 0x8000", {{one.u8(0xC), 9}, {flag_halfword, 0x8000}}, {}, {}},
          // The entry is taken from the list between the count's load and its store.
          {.name = "takes the entry in the count's delay",
           .accesses = {etc, load(object_pass_cursor), load(record(10).u32(0)), store(object_pass_cursor, 0), etc}}});
    // One handler gives resident_80020364 three different last arguments. The object's byte +0 at
    // 3 is the active bit plus bit 0x02, and that second bit turns the usual 2 into 1.
    play(main_actor_pass_at(0x8010D5D4),
         {{"argument 2", {}, {}, {{resident_80020364, main, one, 2}}},
          {"bit 0x02 of +0: argument 1", {one.u8(0), 3}, {}, {{resident_80020364, main, one, 1}}},
          {"bit 0x20 of 0x800BFE56: argument 0x40",
           {progress_800BFE56, 0x20},
           {},
           {{resident_80020364, main, one, 0x40}}}});
    play(main_actor_pass_at(0x8010D6DC), {{"argument 0", {}, {}, {{resident_80020364, main, one, 0}}}});
    // These handlers forward the pair unchanged, so the rows check little more than the address
    // reached. The three routines are tested directly further down.
    for (const auto& [handler, callee] :
         {std::pair{0x8010D620, 0x8010AA70}, {0x8010D6B4, 0x8010ABA0}, {0x8010D6C8, 0x8010B5E8}})
        play(main_actor_pass_at(handler), {{"hands on", {}, {}, {{callee, main, one}}}});
}

TEST(MainActorPass, TurnAndStateHandlers) {
    // The angle and the motion are given unlike values, so that swapped arguments to
    // resident_turn_direction would show.
    const Values given{{contact_angle, 0x1230}, {direction_of_motion, 7}};
    // The 3 stored at the object's +0x5F is the turn answer 1 plus 2, not the 3 that
    // resident_80020364 gave. That first answer only decides whether to go on: with 1 there is no
    // turn call and no store. The status bits are tested earlier still, 0x8000 sending the pair to
    // resident_8001F830 and 0x200 making no call at all.
    const Rows turns{{"resident_80020364 answers 3",
                      {},
                      {{resident_80020364, 3}, {resident_turn_direction, 1}},
                      {{resident_80020364, main, one, 0x80}, {resident_turn_direction, 0x1230, 7, 1}},
                      only({one.u8(0x5F), 3})},
                     {"resident_80020364 answers 1", {}, {resident_80020364, 1}, {resident_80020364}, only()},
                     {"bit 0x8000", {flag_halfword, 0x8000}, {}, {{resident_8001F830, main, one}}},
                     {"bit 0x200", {flag_halfword, 0x200}, {}, {}}};
    play(main_actor_pass_at(0x8010D55C, given), turns);
    // A second routine, started without the list, has to satisfy the same rows. A change in the
    // behaviour of one must be made in the other too, or these shared rows fail.
    play(pair(0x8010E760, given), turns);

    // Nothing is stored unless resident_80022F04 gives a nonzero answer and bit 0x04 of the main
    // actor's +0 is clear. The direction byte is the contact angle shifted right by 4 and cut to a
    // byte: 0x1230 becomes 0x123 and is stored as 0x23.
    const Rows state_2_rows{
        {"state 2",
         {},
         {resident_80022F04, 1},
         {{resident_80022F04, main, one}, {resident_80022D08, main, 0, 1, 1}, {0x80058304, main, 0}},
         only({{direction_byte, 0x23}, in_state_2(one, 0)})},
        {"resident_80022F04 answers 0", {}, {}, {resident_80022F04}, only()},
        {"bit 0x04 of +0", {main.u8(0), 4}, {resident_80022F04, 1}, {resident_80022F04}, only()},
        {"bit 0x200", {flag_halfword, 0x200}, {}, {}}};
    play(main_actor_pass_at(0x8010D634, given), state_2_rows);
    play(pair(0x8010E7EC, given), state_2_rows);
}

// The reaches add up to 100, and the angle 0x200 is an eighth of a turn of 4096. The offset on
// each axis is therefore 100 * 0.707, cut to 70, which is where the expected positions below come
// from.
const Values side_by_side{placed(main, 100, 0, 200),
                          placed(one, 10, 0, 20),
                          sized(main, 30, 0, 0),
                          sized(one, 70, 0, 0),
                          {contact_angle, 0x200}};

TEST(MainActorPass, PlacementWorkersPlaceThemApart) {
    // The object goes to x 100 - 70 = 30 and z 200 + 70 = 270. With its +0x5F at 2 the main actor
    // moves instead, to x 10 + 70 = 80 and z 20 - 70 = -50. Bit 0x04 of the main actor's +0 keeps
    // it in place, yet the direction byte is still set and the result is still 1. Under bit 0x200
    // both calls are made all the same, but nothing is stored and the result is 0.
    play(pair(0x8010AA70, side_by_side, {resident_8001F40C, 1}),
         {{"the entry is moved",
           {},
           {},
           {{resident_8001F40C, main, one, 1}, {0x8001FF7C, main, one, 1, 1}},
           only({placed(one, 30, 0, 270), {direction_byte, 0x20}}),
           1},
          {"the main actor is moved",
           {one.u8(0x5F), 2},
           {},
           {etc},
           only({placed(main, 80, 0, -50), {direction_byte, 0x20}}),
           1},
          {"neither is moved", {{one.u8(0x5F), 2}, {main.u8(0), 4}}, {}, {etc}, only({direction_byte, 0x20}), 1},
          {"bit 0x200", {flag_halfword, 0x200}, {}, {resident_8001F40C, 0x8001FF7C}, only(), 0},
          {"resident_8001F40C answers -1", {}, {resident_8001F40C, -1}, {resident_8001F40C}, only(), 0}});
    // The main actor lands on the same 80 and -50 as in the worker above. Its push code is 2
    // because the turn call has no answer set and so gives 0. With mode byte 1 and an answer of 1,
    // resident_8001FDB4 gets the object and the main actor stays where it is.
    play(pair(0x8010B5E8, side_by_side),
         {{.name = "pushed",
           .calls = {{resident_8001F40C, main, one, 0}, resident_turn_direction},
           .stores = {{x, 80}, {flag_60, 1}, {z, -50}, {push_direction_code, 2}}},
          {"resident_8001FDB4",
           {mode_byte, 1},
           {resident_8001F40C, 1},
           {resident_8001F40C, {resident_8001FDB4, one, -32764, 16, 30}},
           only()},
          {"bit 0x8000", {flag_halfword, 0x8000}, {}, {{0x8001F054, main, one}}},
          {"resident_8001F40C answers -1", {}, {resident_8001F40C, -1}, {resident_8001F40C}, only()}});
}

TEST(MainActorPass, Step3WorkerGoesByModeByte) {
    // Byte +0 becomes 3 because bit 0x02 joins the active bit, and +0x2B is the angle 0x100
    // shifted right by 4. The bit also prevents a repeat: an object whose +0 is already 2 gets no
    // stores.
    const Values entry_state_3{{one.u8(0), 3}, {one.u8(4), {2, 0, 0}}, {one.u8(0x2B), 0x10}};
    // The direction depends on the case: 0x10 is the angle 0x100 shifted right by 4, and 0x90 is
    // that plus 0x80, half a turn in a byte. A main actor whose +0 is already 3 is left alone.
    const auto main_actor_step_3 = [](int from) {
        return Values{
            {direction_byte, from}, {main.u8(4), {2, 2}}, {main.u8(0), 3}, {main.u8(6), 0}, {main.u16(0x172), 120}};
    };
    // Mode byte 2, or mode byte 1 with bit 0 of +0x61, changes the object. In mode 1 without that
    // bit the answer of resident_8001F40C decides: 0 hands the object to resident_8001FDB4 and 2
    // changes the main actor. In mode 0 a nonzero turn answer changes the main actor. A set
    // object_gate_byte ends the routine before its first call.
    play(pair(0x8010ABA0, {{contact_angle, 0x100}, {main.s16(0x56), 9}}),
         {{.name = "mode byte +0x144 = 2", .given = {mode_byte, 2}, .stores = entry_state_3},
          {.name = "mode byte +0x144 = 1, +0x61 bit 0",
           .given = {{mode_byte, 1}, {main.u8(0x61), 1}},
           .stores = entry_state_3},
          {.name = "entry bit value 2", .given = {{mode_byte, 2}, {one.u8(0), 2}}, .stores = {}},
          {"resident_8001FDB4",
           {mode_byte, 1},
           {},
           {{resident_8001F40C, main, one, 1}, {resident_8001FDB4, one, -32763, 3, 32}},
           only()},
          {.name = "resident_8001F40C answers 2",
           .given = {mode_byte, 1},
           .answers = {resident_8001F40C, 2},
           .stores = main_actor_step_3(0x90)},
          {.name = "turn result nonzero",
           .answers = {resident_turn_direction, 1},
           .calls = {resident_8001F40C, {resident_turn_direction, 9, 0x100, 0}},
           .stores = main_actor_step_3(0x10)},
          {"main actor step 3", {main.u8(0), 3}, {}, {resident_8001F40C}, only()},
          {"bit 0x8000", {flag_halfword, 0x8000}, {}, {resident_8001F830}},
          {"object_gate_byte set", {object_gate_byte, 1}, {}, {}}});
}

// The flag halfword is read once for both of its tests, and the contact angle before the entry's bytes are set.
TEST(MainActorPass, ReadInTheOrderOfTheirTests) {
    // Mode byte 3 keeps the routine off the branches for modes 1 and 2. The list leaves no room
    // between the halfword's load and the first call, so loading it again for the second test
    // would fail.
    play(
        pair(0x8010ABA0, {mode_byte, 3}),
        {{.name = "flag halfword", .accesses = {load(object_gate_byte), load(flag_halfword), resident_8001F40C, etc}}});
    play(pair(0x8010B5E8, {mode_byte, 3}),
         {{.name = "flag halfword", .accesses = {load(flag_halfword), resident_8001F40C, etc}}});
    play(pair(0x8010E760, {}), {{.name = "flag halfword", .accesses = {load(flag_halfword), resident_80020364, etc}}});
    // Through the pass, the handler's own reads begin after its table word has been loaded. The
    // halfword's load must follow that word directly.
    play(main_actor_pass_at(0x8010D55C),
         {{.name = "flag halfword",
           .accesses = {etc, load(mem.u32(0x801092A0 + 4 * 79)), load(flag_halfword), resident_80020364, etc}}});
    // The object's +0 is loaded for its test, then the angle, and only then are +0 and +4 written.
    // For the turn call the angle is read as a halfword, the low half of the word at 0x1F80009C,
    // and after the main actor's +0x56.
    play(pair(0x8010ABA0, {{contact_angle, 0x100}, {main.s16(0x56), 9}}),
         {{.name = "entry to state 3",
           .given = {mode_byte, 2},
           .accesses = {etc, load(one.u8(0)), load(contact_angle), store(one.u8(0), 3), store(one.u8(4), 2), etc}},
          {.name = "main actor to step 3",
           .accesses = {etc, load(main.s16(0x56)), load(mem.s16(0x1F80009C)), resident_turn_direction, etc}}});
}

TEST(ObjectContactWalk, WalkPicksEachContact) {
    // Each of these table targets forwards the pair to one routine. Two of those routines,
    // 0x8010B424 and 0x8010C410, have tests of their own further down.
    for (const auto& [handler, callee] : {std::pair{0x8010D7E0, 0x8001FAE0},
                                          {0x8010D7F4, 0x80020868},
                                          {0x8010D808, 0x8002311C},
                                          {0x8010D88C, 0x80020B08},
                                          {0x8010D8A0, 0x80023764},
                                          {0x8010DA3C, 0x8010B424},
                                          {0x8010DA50, 0x8001FC50},
                                          {0x8010DB0C, 0x8010C410}})
        play(object_contact_walk_at(handler), {{"hands on", {}, {}, {{callee, main, one}}}});
    // This handler adds a third argument, the pointer it finds at the object's +0xC0. The platform
    // routine it calls takes the platform's position from that record and not from the object.
    // Kind 104 makes no call.
    play(object_contact_walk_at(0x8010D7C8),
         {{"platform contact", {one.u32(0xC0), link}, {}, {{0x8010BFAC, main, one, link}}},
          {"unknown type", {one.u8(2), 104}, {}, {}}});
    play(object_contact_walk_at(0x8010DB18), {{"nothing", {}, {}, {}}});
    // With resident_80022F04 answering 1, y goes from -5 to the object's 0 if 0x800BF816 is set
    // and the main actor's +0x164 is not 4. When either condition fails, bit 0 of the object's
    // marks is set instead. An object with +0 at 3 is passed over before the call.
    play(object_contact_walk_at(0x8010D81C, {{mem.u8(0x800BF816), 1}, {y, -5}}, {resident_80022F04, 1}),
         {{"guarded contact takes the object's y", {}, {}, {resident_80022F04}, only({y, 0})},
          {"0x800BF816 clear", {mem.u8(0x800BF816), 0}, {}, {resident_80022F04}, only({marks, 1})},
          {"main +0x164 is 4", {main.u8(0x164), 4}, {}, {resident_80022F04}, only({marks, 1})},
          {"object bit 1 set", {one.u8(0), 3}, {}, {}}});
    // The object is at the origin and has no size, so both limits come from the main actor: 230 is
    // its reach of 30 plus 200, and 330 is its upper extent of 10 plus 320. The limits themselves
    // still count as touching, and one unit more does not.
    play(object_contact_walk_at(0x8010DA64, {sized(main, 30, 10, 50), {x, 230}, {y, -330}}),
         {{"within the touch range", {}, {}, {{resident_8001F830, main, one}}, {marks, 1}},
          {"too far", {x, 231}, {}, {}},
          {"too high", {y, -331}, {}, {}}});
}

TEST(ObjectContactWalk, SolidContactRelayAndBoxRangeTest) {
    constexpr Address meet_solid = 0x8010AF84;
    const Values pushing{
        {marks, 0x40}, {main.u8(0x46), 0xC6}, {push_direction_code, 3}, {main.u8(0x147), 1}, {mem.u8(0x800BF81E), 1}};
    // The callee writes 0x10 over the old mark 0x40, so the expected 0x50 proves that the relay
    // puts the old bit back. With the main actor's +0x158 nonzero it does not, and 0x10 is left.
    const Answers beside{meet_solid, sets({marks, 0x10}, 1)};
    // A push needs result 1 from meet_solid, and bit 0 of the push code equal to the main actor's
    // +0x147: 3 goes with 1, and 2 goes with 0. The code then gains 8, so 3 becomes 11, and the
    // object's +0x5F receives 0xA0 or 0xB0 according to the side. Result 2 restores the old mark
    // but pushes nothing.
    const Rows relays{
        {"push codes set",
         {},
         beside,
         {{meet_solid, main, one}},
         only({{push_direction_code, 11}, {one.u8(0x5F), 0xA0}, {mem.u8(0x800BF81E), 0}, {marks, 0x50}})},
        {"other side", {{push_direction_code, 2}, {main.u8(0x147), 0}}, beside, {meet_solid}, {one.u8(0x5F), 0xB0}},
        {"+0x5F bit 0 differs", {push_direction_code, 2}, beside, {meet_solid}, only({marks, 0x50})},
        {"+0x158 set", {main.u32(0x158), 1}, beside, {meet_solid}, only({marks, 0x10})},
        {"on top", {}, {meet_solid, sets({marks, 1}, 2)}, {meet_solid}, only({marks, 0x41})}};
    play(object_contact_walk_at(0x8010D8B4, pushing), relays);
    // The direct entry obeys all of the relay's rows and adds a test of the kind. An object of
    // kind 0x30 still gets its contact, but neither the push nor the restored mark.
    play(pair(0x8010E974, pushing),
         relays + Rows{{"kind 0x30", {one.u8(2), 0x30}, beside, {meet_solid}, only({marks, 0x10})}});

    // The main actor is put exactly on three limits. Its x of 600 is the reaches 30 + 70 plus 500,
    // its z of -100 is the reaches alone, and its y of 120 is the heights 50 + 100 less the upper
    // extents 10 + 20. The failing rows go one unit past a single limit, so a comparison that is
    // off by one will show.
    const Values at_corner{
        sized(main, 30, 10, 50), sized(one, 70, 20, 100), placed(main, 600, 120, -100), {direction_of_motion, 0x100}};
    // The object's +0x2B becomes 1 whether or not object_gate_byte is set. The gate holds back
    // only the other stores, which record the object as the focus.
    const Rows box_rows{{"focus object",
                         {},
                         {},
                         {},
                         only({{one.u8(0x2B), 1},
                               {mem.u16(0x1F80018C), {-0x300, 0xC100}},
                               {mem.u32(0x1F800184), one},
                               {mem.u8(0x800BF840), 0x4A}})},
                        {"object_gate_byte set", {object_gate_byte, 1}, {}, {}, only({one.u8(0x2B), 1})},
                        {"too wide", {x, -601}, {}, {}, only()},
                        {"too low", {y, 121}, {}, {}, only()},
                        {"too deep", {z, -101}, {}, {}, only()}};
    play(object_contact_walk_at(0x8010D964, at_corner), box_rows);
    play(pair(0x8010E88C, at_corner), box_rows);
}

// The push code is read once for the test and the push, the y values before the upper extents and the heights in the
// box range test, and the guarded contact's object y once for the test and the store.
TEST(ObjectContactWalk, ReadInTheOrderOfTheirTests) {
    constexpr Address meet_solid = 0x8010AF84;
    const Values pushing{{main.u8(0x46), 0xC6}, {push_direction_code, 3}, {main.u8(0x147), 1}};
    // The 11 must be worked out from the 3 that was loaded for the test. A fresh load of the push
    // code just before its store would break this sequence.
    const Row relayed{.name = "push codes set",
                      .answers = {meet_solid, 1},
                      .accesses = {etc, load(push_direction_code), load(main.u8(0x147)), load(main.u8(0x46)),
                                   store(push_direction_code, 11), load(one.u8(0x5F)), store(one.u8(0x5F), 0xA0), etc}};
    play(object_contact_walk_at(0x8010D8B4, pushing), {relayed});
    play(pair(0x8010E974, pushing), {relayed});
    const Values at_corner{
        sized(main, 30, 10, 50), sized(one, 70, 20, 100), placed(main, 600, 120, -100), {direction_of_motion, 0x100}};
    // Each pair is loaded with the main actor first and the object second. Reading all of one
    // record before the other would give the same result but fail here.
    const Row in_box{.name = "in the box",
                     .accesses = {etc, load(y), load(one.s16(0x32)), load(main.s16(0x84)), load(one.s16(0x84)),
                                  load(main.s16(0x86)), load(one.s16(0x86)), store(one.u8(0x2B), 1), etc}};
    play(object_contact_walk_at(0x8010D964, at_corner), {in_box});
    play(pair(0x8010E88C, at_corner), {in_box});
    play(object_contact_walk_at(0x8010D81C, {{mem.u8(0x800BF816), 1}, {y, -5}}, {resident_80022F04, 1}),
         {{.name = "guarded contact takes the object's y",
           .accesses = {etc, load(y), load(one.s16(0x32)), store(y, 0), etc}}});
}

TEST(ObjectContactWalk, InteractionRoutine) {
    constexpr Address resident_80058304 = 0x80058304;
    constexpr Place progress_800BFAD6 = mem.u8(0x800BFAD6), byte_174 = main.u8(0x174);
    // The object is 250 away, the main actor's reach of 30 plus 220. With bit 3 of +0x174 set, the
    // routine stores the distance and the angle 0x400 itself, and the direction byte is the
    // opposite way: 0x40 + 0x80 = 0xC0. With the bit clear, resident_8001F830 is called first and
    // its answer decides whether the direction is set, now as plain 0x40. With +0x5E clear even an
    // answer of 1 changes nothing.
    play(pair(0x8010B424, {{one.u8(0x5E), 1}, sized(main, 30, 10, 50), {one.s16(0x36), -250}, {byte_174, 8}}),
         {{"within the enlarged reach",
           {},
           {},
           {{resident_80058304, main, 1}, {resident_80022D08, main, one, 1, 0}, {resident_8001F830, main, one}},
           only({{mem.u32(0x1F80008C), 250}, {contact_angle, 0x400}, {direction_byte, 0xC0}})},
          {"0x800BFAD6 set", {progress_800BFAD6, 1}, {}, {resident_80058304, resident_8001F830}, {direction_byte, 0}},
          {"too far", {one.s16(0x36), -251}, {}, {}},
          {"too high", {y, -121}, {}, {}},
          {"bit 3 clear, answered",
           {{byte_174, 0}, {contact_angle, 0x400}},
           {resident_8001F830, 1},
           {resident_8001F830, {resident_80022D08, main, one, 1, 0}},
           {direction_byte, 0x40}},
          {"bit 3 clear, no answer", {byte_174, 0}, {}, {resident_8001F830}, only()},
          {"+0x5E clear", {one.u8(0x5E), 0}, {resident_8001F830, 1}, {resident_8001F830}, only()}});
}

// They meet within 100 units; the main actor stands on top at y -130 and is placed below at 170.
const Values at_object{sized(main, 30, 50, 120), sized(one, 70, 80, 180)};

// The results are -1 for no contact, 1 for a push sideways, 2 for standing on top and 3 for being
// underneath. The relay tested above acts on these numbers, so they cannot be changed here alone.
TEST(Solids, SolidContactPushesOutOrPlacesOnTop) {
    // When the main actor is underneath, its speed picks the way out. A positive speed turns the
    // motion angle 0x400 half round to 0xC00 and gives z 100; a negative one keeps 0x400 and gives
    // z -100. With no speed, or with bit 7 in the object's marks, it goes to x 100 as in a
    // sideways push.
    const Values under{{x, 10}, {y, 160}, {direction_of_motion, 0x400}};
    // The vertical span runs from -(50 + 80) = -130 to 120 + 180 - 130 = 170. At x 100 nothing
    // overlaps sideways, yet y -107, which is 23 deep, still counts as landing, while 24 deep does
    // not. A tie goes to the top as well: at x 60 and y -90 both depths are 40. Bit 0 of byte
    // 0x145 rules out the landing and gives -1, and bit 0 of the object's marks turns it into a
    // sideways push.
    play(pair(0x8010AF84, at_object),
         {{"apart", {x, 101}, {}, {}, only(), -1},
          {"far above", {y, -131}, {}, {}, only(), -1},
          {"pushed out sideways",
           {{x, 90}, {y, 24}},
           {resident_turn_direction, 1},
           {resident_turn_direction},
           only({{x, 100}, {flag_60, 1}, {push_direction_code, 3}}),
           1},
          {"pushed out, turn answer 0",
           {{x, 90}, {y, 25}},
           {},
           {resident_turn_direction},
           only({{x, 100}, {push_direction_code, 2}}),
           1},
          {"bit 2 of +0 set",
           {{x, 90}, {y, 25}, {main.u8(0), 4}},
           {},
           {resident_turn_direction},
           only({push_direction_code, 2}),
           1},
          {"placed on top",
           {{x, 100}, {y, -107}},
           {},
           {{resident_80022C78, main, -130}},
           only({{marks, 1}, {fine_y, -130 * 65536}}),
           2},
          {"too deep for the top", {{x, 100}, {y, -106}}, {}, {resident_turn_direction}, {}, 1},
          {"as deep both ways", {{x, 60}, {y, -90}}, {}, {resident_80022C78}, {y, -130}, 2},
          {"byte 0x145 bit 0 set", {{y, -120}, {byte_145, 1}}, {}, {}, {y, -120}, -1},
          {"object already stood on",
           {{x, 10}, {y, -120}, {marks, 1}},
           {},
           {resident_turn_direction},
           {{x, 100}, {y, -120}},
           1},
          {"under it", under, {}, {}, only({x, 100}), 3},
          {"under it, positive speed",
           {under, {main.s16(0x44), 5}},
           {},
           {},
           only({{contact_angle, 0xC00}, {x, 0}, {z, 100}}),
           3},
          {"under it, negative speed",
           {under, {main.s16(0x44), -5}},
           {},
           {},
           only({{contact_angle, 0x400}, {x, 0}, {z, -100}}),
           3},
          {"under it, bit 7 of the object's marks",
           {under, {main.s16(0x44), 5}, {marks, 0x80}},
           {},
           {},
           only({x, 100}),
           3}});
}

TEST(Solids, CeilingStopsTheUpwardMotion) {
    constexpr Place vertical_speed = main.s16(0x4A);
    // The lower end of the span is the heights 120 + 180 less the upper extents 50 + 80, which is
    // 170. It is written as a whole word, so no old fraction is left under the new y.
    const Values placed_below{{mem.u8(0x1F800253), 4}, {fine_y, 170 << 16}};
    // A y level with the object's already counts as below it. At -1 nothing is stored, and the
    // result is the upper end of the span in fine units, -130 * 65536, so this routine's result is
    // not always a small code. The upward speed -9 is cleared with byte 0x145 at 1 and kept with
    // it at 0.
    play(pair(0x8010C410, {at_object, {vertical_speed, -9}}),
         {{"level", {}, {}, {}, only(placed_below), 3},
          {"byte 0x145 = 1", {byte_145, 1}, {}, {}, only({placed_below, {vertical_speed, 0}}), 3},
          {"above", {y, -1}, {}, {}, only(), -130 * 65536},
          {"apart", {y, 171}, {}, {}, only(), -1}});
}

// The height test loads both extents of both records, and the choice of side works from those loads.
TEST(Solids, ChooseTheirSideFromTheHeightTestsLoads) {
    const Accesses bands{load(main.s16(0x84)), load(one.s16(0x84)), load(main.s16(0x86)), load(one.s16(0x86))};
    // No value is given because just the moment of the store matters: both extents of both records
    // must be loaded before the angle is written.
    const Accesses angle_stored{store(contact_angle)};
    play(pair(0x8010AF84, at_object), {{.name = "pushed out sideways",
                                        .given = {{x, 90}, {y, 24}},
                                        .answers = {resident_turn_direction, 1},
                                        .accesses = {etc, load(y), load(one.s16(0x32)), bands, angle_stored, etc}},
                                       {.name = "stood on top",
                                        .given = {{x, 100}, {y, -107}},
                                        .accesses = {etc, load(y), load(one.s16(0x32)), bands, angle_stored, etc}}});
    play(pair(0x8010C410, at_object),
         {{.name = "a ceiling",
           .accesses = {etc, load(y), load(one.s16(0x32)), bands, store(mem.u8(0x1F800253), 4), etc}}});
    // The height is compared with the link record, whose coordinates are words, so the halfword at
    // +0x30 is the low half of its y of 1000. The extents still come from the object.
    play(pair(0x8010BFAC,
              {at_object,
               {one.s16(0x62), 1},
               {link.s32(0x2C), {300, 1000, 500}},
               placed(main, 300, 1000, 500),
               {z, 410},
               {main.u8(4), 1}},
              {resident_turn_direction, 1}),
         {{.name = "a platform", .accesses = {etc, load(y), load(link.s16(0x30)), bands, angle_stored, etc}}});
}

TEST(Solids, PlatformSwitchesToState19OrState23) {
    constexpr Address resident_80055844 = 0x80055844;
    constexpr Place state = main.u8(5), speed = main.s16(0x44), top_contact_end = one.u8(0x5E);
    // The platform is at z 500 and the reaches add up to 100, so z 410 is 10 too near and is moved
    // back to 400. The speed of -0x1A01 is just past the limit for state 19, which goes by size
    // and not by sign: 0x1A00 is too slow.
    const Values beside{{z, 410}},
        switch_at_speed{beside, {main.u8(0x165), 1}, {mem.u32(0x1F800098), 1}, {speed, -0x1A01}};
    // The top is at 1000 - 130 = 870, so y 880 is 10 deep. Byte 0x145 at 2 has bit 0 clear, which
    // permits the landing, and is not zero, which leads to state 23 instead of plain standing. The
    // 9 at +0x5E makes a store of 0 visible.
    const Values on_top{{y, 880}, {byte_145, 2}, {speed, 44}, {main.u8(0x148), 1}, {top_contact_end, 9}};
    // No contact answers 0 here, not the -1 of the other solids. At z 402 and y 871 the sideways
    // overlap is 2 and the vertical depth is 1, yet the sideways push wins. On entering state 23,
    // +0x5E receives the answer of resident_80055844 plus 1, and the object takes over the speed
    // 44. If the main actor is in that state already, +0x5E becomes 0 and it stands. With +0x62 at
    // 0 the whole contact, result included, is left to 0x8001EC3C.
    play(pair(0x8010BFAC,
              {at_object,
               {one.s16(0x62), 1},
               {link.s32(0x2C), {300, 1000, 500}},
               placed(main, 300, 1000, 500),
               {main.u8(4), 1}},
              {resident_turn_direction, 1}),
         {{"+0x62 at 0", {one.s16(0x62), 0}, {0x8001EC3C, 7}, {{0x8001EC3C, main, one, link}}, only(), 7},
          {"apart", {z, 399}, {}, {}, only(), 0},
          {"beside",
           beside,
           {},
           {{resident_turn_direction, 0x400, 0, 1}, {resident_turn_direction, 0, 0x400, 0}},
           only({{contact_angle, 0x400}, {z, 400}, {flag_60, 1}, {push_direction_code, 3}}),
           1},
          {"horizontal penetration 2",
           {{z, 402}, {y, 871}},
           {},
           {resident_turn_direction, resident_turn_direction},
           {z, 400},
           1},
          {"the direct switch",
           {beside, {one.u8(0x5F), 1}},
           {},
           {etc},
           {{state, 0x13}, {direction_byte, 0x40}, {contact_angle, 0x400}},
           1},
          {"at speed", switch_at_speed, {}, {etc}, {{state, 0x13}, {contact_angle, 0}, {one.u8(0x2B), 2}}, 1},
          {"at speed, the other side",
           {switch_at_speed, {z, 590}},
           {},
           {etc},
           {{contact_angle, 0x800}, {one.u8(0x2B), 3}},
           1},
          {"too slow", {switch_at_speed, {speed, 0x1A00}}, {}, {etc}, {state, 0}, 1},
          {"byte 0x145 bit 0 set", {on_top, {byte_145, 1}}, {}, {}, {y, 880}, 0},
          {"state 23",
           on_top,
           {},
           {resident_80055844},
           only({{main.u8(0x29), 1},
                 {y, 870},
                 {marks, 1},
                 {one.s16(0x44), 44},
                 {byte_145, 0},
                 {top_contact_end, 1},
                 {main.u8(0x148), 0},
                 {state, 0x17}}),
           2},
          {"state 23, a nonzero answer",
           on_top,
           {resident_80055844, 1},
           {resident_80055844},
           {{top_contact_end, 2}, {state, 0x17}},
           2},
          {"already in state 23",
           {on_top, {state, 0x17}, {main.s16(0x4A), 0x2C00}},
           {},
           {resident_80055844, {resident_80022C78, main}},
           {top_contact_end, 0},
           2},
          {"stands", {on_top, {byte_145, 0}}, {}, {resident_80022C78}, {top_contact_end, 0}, 2}});
}

TEST(Searches, ObjectRangeSearchAnswersTheFirstAccepted) {
    constexpr Address resident_8002300C = 0x8002300C;
    // found_object_ptr starts at 1, so the clearing to 0 shows when no object is accepted. The
    // reach of -3 checks that the halfword is read as signed; kinds 6 and 37 then pass on -10 and
    // -9, while kind 50 passes its 8 unchanged. Kind 38 is skipped without a call. The first
    // accepted object ends the search, which is why three is not tried after two.
    play(pair(0x8010AD64,
              {list(lists_0_b, {one}),
               list(lists_1_b, {two, three}),
               active(two, 50),
               active(three, 50),
               {one.u8(0xC), 9},
               {one.s16(0x80), -3},
               {two.s16(0x80), 8},
               {found_object_ptr, 1}},
              {resident_8002300C, 1}),
         {{"kind 6",
           active(one, 6),
           {},
           {{resident_8002300C, main, one, -10}},
           only({{found_object_ptr, one}, {one.u8(0x2B), 2}}),
           one},
          {"kind 37", active(one, 37), {}, {{resident_8002300C, main, one, -9}}, {}, one},
          {"kind 38, then the second list",
           active(one, 38),
           {},
           {{resident_8002300C, main, two, 8}},
           only({{found_object_ptr, two}, {two.u8(0x2B), 2}}),
           two},
          {"none accepted",
           active(one, 23),
           {resident_8002300C, 0},
           {resident_8002300C, resident_8002300C, resident_8002300C},
           only({found_object_ptr, 0}),
           0},
          {.name = "reads the list amid the saves",
           .given = active(one, 6),
           .accesses = {save(s4), load(mem.u32(0x1F800140)), load(mem.u8(0x1F800146)), save(s5), save(ra), save(s3),
                        save(s2), save(s1), save(s0), store(mem.u32(0x1F800080), 0), store(mem.u8(0x1F800182), 1),
                        etc}}});
}

TEST(Searches, GrabTestAndTheWalks) {
    constexpr Address resident_80024338 = 0x80024338, test_grab = 0x8010E240;
    constexpr Place grab_height = main.s16(0x156), grab_mode = main.u8(0x15C), grab_state = main.u8(0x164),
                    angle_58 = main.s16(0x58);
    // With 2 or 3 in the object's +0x5F, bit 0 must equal the main actor's +0x147; otherwise the
    // answer is 0 and nothing is stored, although the pair test passed. A facing flag of 1 also
    // turns the object's angle 0x400 half round to 0xC00. The mode is 2 unless bit 0 of the marks
    // or the halfword's sign bit makes it 1. Success clears object_pass_cursor, the value whose
    // clearing stops the main actor pass.
    play(pair(test_grab, {{one.s16(0x84), 100}, {one.s16(0x58), 0x400}, {grab_height, -60}}, {resident_80024338, 1}),
         {{"mode 2",
           {},
           {},
           {{resident_80024338, main, one}},
           {},
           1,
           {{grab_mode, 2},
            {grab_height, -60},
            {grab_state, 10},
            {found_object_ptr, one},
            {angle_58, 0x400},
            {object_pass_cursor, 0}}},
          {"bit 0 of +0x29: mode 1", {marks, 1}, {}, {resident_80024338}, {grab_mode, 1}, 1},
          {"negative flag halfword",
           {flag_halfword, 0x8000},
           {},
           {resident_80024338},
           {{grab_mode, 1}, {grab_height, -60}},
           1},
          {"facing flag 1", {{main.u8(0x147), 1}, {one.u8(0x5F), 3}}, {}, {resident_80024338}, {angle_58, 0xC00}, 1},
          {"side marks with bit 0, facing flag 0", {one.u8(0x5F), 3}, {}, {resident_80024338}, only(), 0},
          {"side marks without bit 0, facing flag 1",
           {{main.u8(0x147), 1}, {one.u8(0x5F), 2}},
           {},
           {resident_80024338},
           only(),
           0},
          {"the pair test fails", {}, {resident_80024338, 0}, {resident_80024338}, only(), 0}});

    // Object two is listed without being active, so the walks have an entry to pass over and only
    // one can attach.
    const Values kind_41_object{list(lists_1_b, {one, two}),
                                active(one, 0x41),
                                {one.s16(0x80), 70},
                                {main.s16(0x80), 30},
                                {mem.u32(0x1F80008C), 0x100}};
    // Kind 0x41 goes straight to the pair test, with no call of test_grab. A nonzero +0x5E keeps
    // the object out before that test is made.
    const Rows attaches{{"attaches",
                         {},
                         {resident_80024338, 1},
                         {{resident_80024338, main, one}},
                         only({{marks, 1},
                               {one.u8(0x2B), 0x90},
                               {grab_height, -27},
                               {grab_state, 1},
                               {found_object_ptr, one},
                               {main.s16(0x152), 88}})},
                        {"+0x5E set", {one.u8(0x5E), 1}, {}, {}, only()}};
    // Two separate walks handle this kind and share the rows, so a change to attaching in one has
    // to be matched in the other.
    play(pair(0x8010EFA0, kind_41_object), attaches);
    play(pair(0x8010E36C, kind_41_object), attaches);
    // contact_range is read after the pair test and before the object is marked.
    for (const Address start : {0x8010EFA0, 0x8010E36C})
        play(pair(start, kind_41_object), {{.name = "attaches",
                                            .answers = {resident_80024338, 1},
                                            .accesses = {etc, resident_80024338, load(mem.u32(0x1F80008C)),
                                                         store(marks, 1), store(one.u8(0x2B), 0x90), etc}}});

    // The 5 is not the address of any record here, so a result of 5 can only be the old content of
    // found_object_ptr.
    const Values grab_kinds{list(lists_1_b, {one, two, three}),
                            active(one, 0x2E),
                            active(two, 0x2F),
                            active(three, 0x30),
                            {found_object_ptr, 5}};
    // This walk returns what found_object_ptr holds. If no object accepts, that is the old 5; once
    // test_grab, which really runs in the second case, has stored two there, it is two. Kind 0x2E
    // is passed over, and three is not tried after the success.
    play(pair(0x8010E36C, grab_kinds),
         {{"none", {}, {}, {{test_grab, main, two}, {test_grab, main, three}}, {}, 5},
          {"first", {}, {{test_grab, runs}, {resident_80024338, 1}}, {test_grab, resident_80024338}, {}, two}});
    // Here the result is 0 or 1 and not a pointer. Object one as kind 0x41 draws no call, so this
    // walk does not attach as the other two do, and it stops at the first object accepted.
    play(pair(0x8010F034, grab_kinds), {{"none", {one.u8(2), 0x41}, {}, {test_grab, test_grab}, {}, 0},
                                        {"first", {}, {test_grab, 1}, {{test_grab, main, two}}, {}, 1}});
}

}  // namespace
}  // namespace test::contacts
