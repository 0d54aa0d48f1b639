// Stage U's object pass: stage T's, with two more calls in its contact sequence. resident_8002288C on the main actor,
// then, by its state, the walks that let the object lists meet it, the chain pass of the primary chain over list 0,
// the primary chain contact walk, the list-2 routine and the two further calls, and last the y-limit clamp.
#include "game/object_pass_walks.h"

namespace stage_u::object_pass {
namespace {

using namespace pass_walks;

/// The callees by their bodies' names: test_contact_and_side is the overlay's contact routine, and
/// pair_list_2_with_list_0 the list-2 routine. descriptor_1_meets_descriptor_2 counts the scratchpad's list descriptors
/// from 1, as stage R's code does: it walks descriptor 0 against descriptor 1.
constexpr Routine test_contact_and_side{0x801090DC}, walk_primary_chain_contacts{0x801096E8},
    pair_list_2_with_list_0{0x801092D4}, descriptor_1_meets_descriptor_2{0x801094F8},
    pair_list_0_with_itself{0x8010963C};

Answer run_object_pass() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<MainActor> main_actor_record{s3};

    ROUTINE(0x8010989C, 11) {
        frame.open();
        s0 = main_actor_page;
        main_actor_record = main_actor;
        CALL(resident_8002288C(main_actor_record), 0x801098C8, 5);
        RUN(0x801098DC, 0x80109C1C,
            walk_by_state(main_actor_record, test_contact_and_side, kind_walks_of_t_and_u, walked_bytes_of_t_and_u));
        BLOCK(0x80109C2C, 2);
        CALL(walk_primary_chain_contacts(), 0x80109C34, 2);
        CALL(pair_list_2_with_list_0(), 0x80109C3C, 2);
        CALL(descriptor_1_meets_descriptor_2(), 0x80109C44, 2);
        CALL(pair_list_0_with_itself(), 0x80109C4C, 6);
        RUN(0x80109C64, 0x80109C98, clamp_height(main_actor_record, LimitRead::before_clamp_off_test));
        BLOCK(0x80109CA4, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_u::object_pass

BODY(stage_u, func_8010989C, stage_u::object_pass::run_object_pass());
