// Stage S's object list pass: stage R's, with a fourth object walk before the height limit. The main actor's frame
// step, then, by its state, the walks that hand the live listed objects with it to resident routines, the chain walk
// against the first list, the four object walks, and last the height limit.
#include "game/object_pass_walks.h"

namespace stage_s::object_pass {
namespace {

using namespace pass_walks;

/// The walks by their bodies' names. Two of them count the scratchpad's list descriptors from 1, as stage R's code
/// does: chain_meets_descriptor_2 walks the chain against descriptor 1 (lists_1), and descriptor_1_meets_descriptor_2
/// descriptor 0 against descriptor 1.
constexpr Routine test_contact_and_side{0x80109180}, chain_meets_descriptor_2{0x8010978C},
    pair_list_2_with_list_0{0x80109378}, descriptor_1_meets_descriptor_2{0x8010959C},
    pair_list_0_with_itself{0x801096E0};

Answer run_object_pass() {
    constexpr Frame frame{40, 16, s0, s3, ra, s4, s2, s1};
    constexpr Ref<MainActor> main{s3};

    ROUTINE(0x801098A0, 11) {
        frame.open();
        s0 = main_actor_page;
        main = main_actor;
        CALL(resident_8002288C(main), 0x801098CC, 5);
        RUN(0x801098E0, 0x80109C20,
            walk_by_state(main, test_contact_and_side, kind_walks_of_r_and_s, walked_bytes_of_s));
        BLOCK(0x80109C30, 2);
        CALL(chain_meets_descriptor_2(), 0x80109C38, 2);
        CALL(pair_list_2_with_list_0(), 0x80109C40, 2);
        CALL(descriptor_1_meets_descriptor_2(), 0x80109C48, 2);
        CALL(pair_list_0_with_itself(), 0x80109C50, 6);
        RUN(0x80109C68, 0x80109C9C, clamp_height(main));
        BLOCK(0x80109CA8, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_s::object_pass

BODY(stage_s, func_801098A0, stage_s::object_pass::run_object_pass());
