// The object list pass's walks as routines of their own: the contact-test walk and a kind walk with a table of its
// own, each for the actor in a0, and the chain walk.
#include "game/object_pass_walks.h"

namespace stage_r::object_pass {
namespace {

using namespace pass_walks;

/// The third kind table: the blocks of the stand-alone kind walk, by kind less 12.
constexpr Table<u32> third_kind_table{0x80109060};

/// a0: the actor. `contact_and_side_test` is the overlay's own contact and side test.
Answer test_contacts_of(Routine contact_and_side_test) {
    constexpr Frame frame{32, 16, s2, s0, ra, s1};
    constexpr Ref<Actor> actor{s2};

    ROUTINE(0x80109C7C, 14) {
        frame.open();
        actor = a0;
        if (begin_walk(entry, lists_0))
            RUN(0x80109CB4, 0x80109D18, test_contacts(actor, contact_and_side_test, walked_bytes_of_r));
        BLOCK(0x80109D28, 6);
        return frame.ret();
    }
}

/// a0: the actor. Unlike the pass's kind walks, this one does not test the main actor's +0x158.
Answer dispatch_by_kind_of() {
    constexpr Frame frame{40, 16, s1, s0, ra, s3, s2};
    constexpr Ref<Actor> actor{s1};

    ROUTINE(0x80109D40, 15) {
        frame.open();
        actor = a0;
        if (begin_walk(entry, lists_1)) {
            BLOCK(0x80109D7C, 3);
            s2 = scratchpad, s3 = third_kind_table.address;
            RUN(0x80109D88, 0x80109E14, dispatch_by_kind(actor, third_kind_table));
        }
        BLOCK(0x80109E24, 7);
        return frame.ret();
    }
}

Answer pair_chain() {
    constexpr Frame frame{40, 16, ra, s3, s2, s1, s0};
    constexpr Ref<Actor> chain{s1};
    constexpr Int kind{s3}, gate{v0};

    ROUTINE(0x80109E40, 9) {
        gate = lists_0->wide_count_a();
        frame.open();
        if (gate == 0) goto finish;
        BLOCK(0x80109E64, 5);
        chain = primary_object_ptr;
        s2 = scratchpad;
        if (!chain) goto finish;
        BLOCK(0x80109E78, 1);
        kind = resident_met_kind;
        RUN(0x80109E7C, 0x80109F14, pair_chain_with_list(chain, kind, walked_bytes_of_r));
    finish:
        BLOCK(0x80109F24, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::object_pass

BODY(stage_r, func_80109C7C, stage_r::object_pass::test_contacts_of({0x801090C4}));
BODY(stage_s, func_80109E70, stage_r::object_pass::test_contacts_of({0x80109180}));
BODY(stage_t, func_80109BA8, stage_r::object_pass::test_contacts_of({0x801090F0}));
BODY(stage_u, func_80109EE8, stage_r::object_pass::test_contacts_of({0x801090DC}));

BODY(stage_r, func_80109D40, stage_r::object_pass::dispatch_by_kind_of());
BODY(stage_s, func_80109F34, stage_r::object_pass::dispatch_by_kind_of());

BODY(stage_r, func_80109E40, stage_r::object_pass::pair_chain());
BODY(stage_s, func_8010A034, stage_r::object_pass::pair_chain());
BODY(stage_t, func_80109D6C, stage_r::object_pass::pair_chain());
BODY(stage_u, func_8010A0AC, stage_r::object_pass::pair_chain());
