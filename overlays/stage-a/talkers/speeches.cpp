// Two steps that the collector and both keepers take alike. Stage B's progress-variant actors share the first.
#include "overlays/stage-a/talkers/talker.h"

namespace {

using namespace stage_a_talkers;

struct Speaker : Actor {
    FIELD(u8, stage, 0x5E)
};

/// Once the greeting is over, starts the speech of the present stage.
Answer start_speech(Table<u32> speeches) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Speaker> self{s0};

    ROUTINE(0x8012D000, 8) {
        frame.open();
        self = a0;
        if (script_ran_out(self)) {
            BLOCK(0x8012D020, 7);
            CALL(start_actor_script(self, speeches[self->stage()]), 0x8012D03C, 5);
            self->state() = Conversation::speaking;
            self->sub_state() = 0;
            self->script_status() = ScriptStatus::started;
        }
        JOIN(0x8012D050, 4);
        return frame.ret();
    }
}

/// For a script: branches on whether the player holds the item, and if so moves on to the stage that rewards it.
Answer branch_on_item(Cell<u8> held, int reward_stage) {
    constexpr Ref<Speaker> self{a0};
    constexpr Int stage{v0};

    ROUTINE(0x8012D270, 5) {
        if (!held) {
            BLOCK(0x8012D284, 2);
            return ret(first_branch);
        }
        stage = reward_stage;
        BLOCK(0x8012D28C, 3);
        self->stage() = stage;
        return ret(second_branch);
    }
}

}  // namespace

BODY(stage_a, func_8012D000, start_speech({0x801461F0}));  // the collector
BODY(stage_a, func_80130424, start_speech({0x801463B0}));  // the tally keeper
BODY(stage_a, func_80130644, start_speech({0x801465F4}));  // the gate keeper
BODY(stage_b, func_8013A0D8, start_speech({0x80142454}));  // the progress-variant actor
BODY(stage_b, func_8013A7F8, start_speech({0x801426C0}));  // the second progress-variant actor
BODY(stage_g, func_8011EFC8, start_speech({0x8012B370}));  // the progress-staged object's opening script
BODY(stage_g, func_80123CD8, start_speech({0x8012C914}));  // the chained sequence object's opening link

BODY(stage_a, func_8012D270, branch_on_item(progress_800BFB06, 4));
BODY(stage_a, func_80130714, branch_on_item(progress_800BFAD7, 2));
