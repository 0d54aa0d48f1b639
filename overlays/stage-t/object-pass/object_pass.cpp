// Stage T's object pass: resident_8002288C on the main actor, then, by its state, the walks that let it meet the
// objects of the lists, the chain pass of the primary chain over list 0, the primary chain contact walk and the list-2
// routine, and last the y-limit clamp.
#include "game/object_pass_walks.h"

namespace stage_t::object_pass {
namespace {

using namespace pass_walks;

constexpr Routine test_contact_and_side{0x801090F0}, walk_primary_chain_contacts{0x801092E8},
    pair_list_2_with_list_0{0x8010949C};  // the flow's list-2 walk

Answer run_object_pass() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<MainActor> main_actor_record{s3};

    ROUTINE(0x801096C0, 11) {
        frame.open();
        s0 = main_actor_page;
        main_actor_record = main_actor;
        CALL(resident_8002288C(main_actor_record), 0x801096EC, 5);
        RUN(0x80109700, 0x80109A40,
            walk_by_state(main_actor_record, test_contact_and_side, kind_walks_of_t_and_u, walked_bytes_of_t_and_u));
        BLOCK(0x80109A50, 2);
        CALL(walk_primary_chain_contacts(), 0x80109A58, 2);
        CALL(pair_list_2_with_list_0(), 0x80109A60, 6);
        RUN(0x80109A78, 0x80109AAC, clamp_height(main_actor_record, LimitRead::before_clamp_off_test));
        BLOCK(0x80109AB8, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_t::object_pass

BODY(stage_t, func_801096C0, stage_t::object_pass::run_object_pass());
