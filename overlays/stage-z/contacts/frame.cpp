// The per-frame stage routine: resident_8002288C, the contact stack pair pass, then the chain of step calls from
// where the step byte enters it.
#include "overlays/stage-z/contacts/contact_stack.h"
#include "overlays/stage-z/main-actor-layout-states/states.h"

namespace {

using namespace stage_z_contacts;
using namespace stage_z_main_actor;

constexpr Table<Address> step_entries{0x801095A8};  // by the main actor's step byte, its +0
constexpr int step_count = 8;

constexpr Routine contact_stack_pair_pass{0x8010D0C4}, main_actor_pass{0x8010D490}, object_contact_walk{0x8010D720},
    chain_pass_over_list_0{0x8010DB50}, chain_pass_over_list_1{0x8010DDAC},
    pair_list_2_with_list_0{0x8010B930},  // the third-list pass
    list_pair_pass{0x8010C6E0}, kind_45_and_8_pair_step{0x8010D308}, limits_and_trigger_step{0x8010A854};

/// The main actor's step byte chooses where the chain of calls is entered; the links that it skips come first.
Answer run_frame() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> main{s1};
    constexpr Int step{v1};

    ROUTINE(0x8010E4B0, 8) {
        frame.open();
        s0 = main_actor_page, main = main_actor;
        CALL(resident_8002288C(main), 0x8010E4D0, 2);
        CALL(contact_stack_pair_pass(), 0x8010E4D8, 5);
        if ((step = main_actor->step_byte_00()) < step_count) {
            BLOCK(0x8010E4EC, 7);
            JUMP(step_entries[step])
            ALSO(0x8010E508);
            ALSO(0x8010E518);
            ALSO(0x8010E544);
            END_JUMP
        }
        BLOCK(0x8010E508, 2);
        CALL(resident_80022760(main), 0x8010E510, 2);
        CALL(main_actor_pass(main), 0x8010E518, 5);
        IF (word(main->grabbed_or_attached()) <= 1, OR(0x8010E52C, 4, main->grab_state() == GrabState::grabbed)) {
            BLOCK(0x8010E53C, 2);
            CALL(object_contact_walk(main), 0x8010E544);
        }
        BLOCK(0x8010E544, 2);
        CALL(resident_80022554(), 0x8010E54C, 2);
        CALL(chain_pass_over_list_0(), 0x8010E554, 2);
        CALL(chain_pass_over_list_1(), 0x8010E55C, 2);
        CALL(pair_list_2_with_list_0(), 0x8010E564, 2);
        CALL(list_pair_pass(), 0x8010E56C, 2);
        CALL(kind_45_and_8_pair_step(), 0x8010E574, 2);
        CALL(limits_and_trigger_step(main), 0x8010E57C, 11);
        frame.close();
        empty_stack();
        return ret();
    }
}

}  // namespace

BODY(stage_z, func_8010E4B0, run_frame());
