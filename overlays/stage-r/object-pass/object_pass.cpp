// Stage R's object list pass: it hands the main actor to resident_8002288C, then, by its state, runs the walks that
// let the object lists meet it and one another, the pairings of the lists and the primary chain, and last the height
// clamp.
#include "game/object_pass_walks.h"

namespace stage_r::object_pass {
namespace {

using namespace pass_walks;

constexpr Routine test_contact_and_side{0x801090C4}, chain_meets_descriptor_2{0x801095A0},
    pair_list_2_with_list_0{0x80109238},  // the third descriptor's records with the first's
    descriptor_1_meets_descriptor_2{0x8010945C};

Answer run_object_pass() {
    constexpr Frame frame{40, 16, s0, s3, ra, s4, s2, s1};
    constexpr Ref<MainActor> actor{s3};

    ROUTINE(0x801096B4, 11) {
        frame.open();
        s0 = main_actor_page;
        actor = main_actor;
        CALL(resident_8002288C(actor), 0x801096E0, 5);
        RUN(0x801096F4, 0x80109A34, walk_by_state(actor, test_contact_and_side));
        BLOCK(0x80109A44, 2);
        CALL(chain_meets_descriptor_2(), 0x80109A4C, 2);
        CALL(pair_list_2_with_list_0(), 0x80109A54, 2);
        CALL(descriptor_1_meets_descriptor_2(), 0x80109A5C, 6);
        RUN(0x80109A74, 0x80109AA8, clamp_height(actor));
        BLOCK(0x80109AB4, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::object_pass

BODY(stage_r, func_801096B4, stage_r::object_pass::run_object_pass());
