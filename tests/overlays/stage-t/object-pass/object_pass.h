// The object pass of stages T and U: one set of rows, played on each stage's copy. Stage U's copy lies 0x1DC
// beyond stage T's up to the call of the list-2 routine, and 0x1EC beyond it from the y-limit clamp on.
#pragma once

#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {

inline constexpr Record main_record{0x800E7E80}, chain_one = record(20), chain_two = record(21),
                                                 chain_three = record(22);
inline constexpr Address resident_8002288C = 0x8002288C, resident_80022760 = 0x80022760, resident_80022554 = 0x80022554,
                         resident_800205CC = 0x800205CC, resident_80021394 = 0x80021394, resident_80022C78 = 0x80022C78;
// The resident routines of the four case blocks of a kind walk, in the order in which the blocks stand.
inline constexpr Address by_kind[] = {0x8001FAE0, 0x80020868, 0x80023764, 0x8002311C};
inline constexpr Place state = main_record.u8(0), word_158 = main_record.u32(0x158),
                       primary_object_ptr = mem.u32(0x800F2738), y = main_record.s16(0x32);

/// Where a stage holds the pass, and what it calls between the chain pass and the y-limit clamp.
struct PassCopy {
    Modules modules;
    Address shift, tail_shift, contact_routine;
    Calls contact_sequence;  // its calls, with their return addresses

    Address at(Address in_stage_t) const { return in_stage_t + shift; }
    Address in_tail(Address in_stage_t) const { return in_stage_t + tail_shift; }
    Scene scene(Values given) const { return {modules, at(0x801096C0), {}, given}; }

    /// The state_jump_table words from state 0 on, given as stage T's addresses.
    Values state_jump_table(std::initializer_list<Address> in_stage_t) const {
        Values words;
        u32 state = 0;
        for (Address address : in_stage_t)
            words += Values{mem.u32(0x80108FA0 + 4 * state++), address == nowhere ? nowhere : at(address)};
        return words;
    }
    /// Kinds 12 to 16 lead to the four case blocks and to the continuation test, in both of the pass's tables.
    Values kind_tables() const {
        return {
            {mem.u32(0x80108FC0), {at(0x801097A8), at(0x801097B8), at(0x801097C8), at(0x801097D8), at(0x801097E0)}},
            {mem.u32(0x80109018), {at(0x80109928), at(0x80109938), at(0x80109948), at(0x80109958), at(0x80109960)}}};
    }
    Calls first_call() const { return {{resident_8002288C, main_record, with({{ra, at(0x801096EC)}})}}; }
    Calls common_tail() const { return Calls{{resident_80022554, with({{ra, at(0x8010997C)}})}} + contact_sequence; }
    /// The calls of a kind walk for records of kinds 12 to 15, with the return addresses of walk A or walk B.
    Calls kind_calls(std::initializer_list<Record> records, bool walk_b) const {
        Calls calls;
        int i = 0;
        for (Record record : records) {
            const Address back = at(walk_b ? 0x80109930 : 0x801097B0) + 0x10 * i;
            calls = calls + Calls{{by_kind[i++], main_record, record, with({{ra, back}})}};
        }
        return calls;
    }
};

inline void play_state_rows(const PassCopy& pass) {
    const Values given = pass.state_jump_table({0x8010971C, 0x801097FC, 0x80109974, nowhere, 0x801097E0})
                         + pass.kind_tables() + listed(list_1, {first}) + active(first, 12) + listed(list_0, {second})
                         + active(second, 8);
    const Calls walk_a = pass.kind_calls({first}, false), first_call = pass.first_call(),
                common_tail = pass.common_tail();
    const Calls default_path = Calls{{resident_80022760, main_record, with({{ra, pass.at(0x80109804)}})},
                                     {resident_800205CC, main_record, second, with({{ra, pass.at(0x80109888)}})}}
                               + pass.kind_calls({first}, true);
    play(pass.scene(given),
         {
             {"kind walk A", {state, 0}, {}, first_call + walk_a + common_tail, {{object_pass_cursor, 0}}},
             {"the default path", {state, 1}, {}, first_call + default_path + common_tail},
             {"the common tail alone",
              {{state, 2}, {object_pass_cursor, 0x55}},
              {},
              first_call + common_tail,
              {{object_pass_cursor, 0x55}}},
             {.name = "a foreign word", .given = {state, 3}, .calls = first_call, .exit = nowhere},
             // Through the host, which comes back at walk A's continuation test: with no entry left, the tail.
             {"walk A's continuation test", {{state, 4}, {object_pass_cursor, 0}}, {}, first_call + common_tail},
             {"state 8 takes the default path", {state, 8}, {}, first_call + default_path + common_tail},
             {"and so does 255", {state, 255}, {}, first_call + default_path + common_tail},
             {"no walk A while +0x158 is 2", {{state, 0}, {word_158, 2}}, {}, first_call + common_tail},
             {"but the contact walk, without walk B",
              {{state, 1}, {word_158, 0x80000000}},
              {},
              first_call + Calls{resident_80022760, resident_800205CC} + common_tail},
             {"+0x158 at 1 is below 2", {{state, 0}, {word_158, 1}}, {}, first_call + walk_a + common_tail},
             {.name = "a kind's foreign word",
              .given = {{state, 0}, {mem.u32(0x80108FC0), nowhere}},
              .calls = first_call,
              .exit = nowhere},
         });
}

inline void play_kind_rows(const PassCopy& pass) {
    const Record inactive = record(4), fourth = record(5), fifth = record(6), sixth = record(7), seventh = record(8),
                 last = record(9);
    // Kinds 11 and 33 lie outside the tables, whose words beyond them are 0: reading one would leave for 0. The word
    // of kind 32 is each table's last. An inactive record is counted through.
    const Values given =
        pass.kind_tables() + listed(list_1, {first, inactive, second, third, fourth, fifth, sixth, seventh, last})
        + active(first, 12) + Values{{inactive.u8(0), {0, 0, 13}}} + active(second, 13) + active(third, 14)
        + active(fourth, 15) + active(fifth, 16) + active(sixth, 11) + active(seventh, 33) + active(last, 32)
        + Values{{mem.u32(0x80108FC0 + 4 * 20), pass.at(0x801097A8)},
                 {mem.u32(0x80109018 + 4 * 20), pass.at(0x80109928)}};
    for (const bool walk_b : {false, true}) {
        const Calls before = walk_b ? Calls{resident_8002288C, resident_80022760} : Calls{resident_8002288C};
        const Calls walk =
            pass.kind_calls({first, second, third, fourth}, walk_b) + Calls{{by_kind[0], main_record, last}};
        play(pass.scene(given + pass.state_jump_table({0x8010971C, 0x801097FC}) + Values{state, walk_b ? 1 : 0}),
             {
                 {"each kind", {}, {}, before + walk + pass.common_tail(), {{object_pass_cursor, 0}}},
                 {"a routine that ends the walk",
                  {},
                  {by_kind[0], [](Machine& m) { m.set(object_pass_cursor, 0); }},
                  before + Calls{by_kind[0]} + pass.common_tail()},
                 {"one that leaves fewer entries",
                  {},
                  {by_kind[0], [](Machine& m) { m.set(object_pass_cursor, 2); }},
                  before + Calls{by_kind[0], by_kind[1]} + pass.common_tail()},
                 {"an empty list",
                  {{mem.u8(list_1.count), 0}, {object_pass_cursor, 0x55}},
                  {},
                  before + pass.common_tail(),
                  {{object_pass_cursor, 0}}},
             });
    }
}

inline void play_contact_rows(const PassCopy& pass) {
    const Record kind_7 = record(4);
    // Contact type 9 goes to the stage's contact routine whatever the kind; then kind 8; the rest meet nothing.
    const Values given = pass.state_jump_table({0x801097FC}) + listed(list_0, {first, second, third, kind_7})
                         + active(first, 8) + Values{{first.u8(0x0C), 9}} + active(second, 8)
                         + Values{{third.u8(0), {0, 0, 8}}} + active(kind_7, 7) + Values{state, 0};
    const Calls before = Calls{resident_8002288C, resident_80022760};
    play(pass.scene(given),
         {
             {"contact type 9, then kind 8",
              {},
              {},
              before
                  + Calls{{pass.contact_routine, main_record, first, with({{ra, pass.at(0x80109868)}})},
                          {resident_800205CC, main_record, second, with({{ra, pass.at(0x80109888)}})}}
                  + pass.common_tail(),
              {{object_pass_cursor, 0}}},
             {"the contact routine ends the walk",
              {},
              {pass.contact_routine, [](Machine& m) { m.set(object_pass_cursor, 0); }},
              before + Calls{pass.contact_routine} + pass.common_tail()},
             {"an empty list", {mem.u8(list_0.count), 0}, {}, before + pass.common_tail()},
         });
}

inline void play_chain_rows(const PassCopy& pass) {
    // The first record and the third meet the kind-8 entry; the second has its contact flag +0x2B set, and still links
    // on.
    const Values chain = {{primary_object_ptr, chain_one},
                          {chain_one.u32(0x24), chain_two},
                          {chain_two.u32(0x24), chain_three},
                          {chain_two.u8(0x2B), 1},
                          active(chain_one, 0),
                          active(chain_two, 0),
                          {chain_three.u8(0), 3},
                          listed(list_0, {first, second}),
                          active(first, 8),
                          active(second, 9)};
    const Calls first_call = pass.first_call(), common_tail = pass.common_tail();
    const Calls met{{resident_80022554},
                    {resident_80021394, chain_one, first, 256, with({{ra, pass.at(0x80109A2C)}})},
                    {resident_80021394, chain_three, first, 256}};
    play(pass.scene(pass.state_jump_table({0x80109974}) + chain + Values{state, 0}),
         {
             {"active records with a clear contact flag", {}, {}, first_call + met + pass.contact_sequence},
             {"an inactive one",
              {chain_one.u8(0), 2},
              {},
              first_call + Calls{resident_80022554, resident_80021394} + pass.contact_sequence},
             // The count byte alone is 0: every chain record is visited, and each walk of the list ends at once.
             {"an empty list behind a nonzero byte",
              {{mem.u8(list_0.count), 0}, {mem.u8(list_0.count + 1), 1}},
              {},
              first_call + common_tail},
             // A chain record outside guest memory would fail the run if it were read.
             {"a zero halfword",
              {{mem.u8(list_0.count), 0}, {primary_object_ptr, 0xBAD00000}},
              {},
              first_call + common_tail},
             {"no chain", {primary_object_ptr, 0}, {}, first_call + common_tail},
         });
}

inline void play_y_limit_rows(const PassCopy& pass) {
    const Values clamp_on{{mem.u8(0x800BF816), 1}, {mem.u16(0x800BF812), 100}, {main_record.s16(0x62), 10}};
    const Calls passed = pass.first_call() + pass.common_tail();
    const Calls limited{{resident_80022C78, main_record, 100, with({{ra, pass.in_tail(0x80109AB8)}, {y, 90}})}};
    play(pass.scene(pass.state_jump_table({0x80109974}) + clamp_on + Values{state, 0}),
         {
             {"y 90 is rewritten", {y, 90}, {}, passed + limited, only({y, 90})},
             {"y 89 is left alone", {y, 89}, {}, passed, only()},
             {"y 95 becomes 90", {y, 95}, {}, passed + limited, only({y, 90})},
             // The limit is in a1 before the test of bit 0 of +0x145.
             {"bit 0 of +0x145 switches it off", {{y, 95}, {main_record.u8(0x145), 1}}, {}, passed, only({a1, 100})},
             {"no limit", {{y, 95}, {mem.u8(0x800BF816), 0}}, {}, passed, only()},
             {"a limit below the range",
              {{mem.u16(0x800BF812), 0x8000}, {main_record.s16(0x62), 1}, {y, -0x8000}},
              {},
              passed + Calls{resident_80022C78},
              only({y, 0x7FFF})},
         });
}

}  // namespace test::passes
