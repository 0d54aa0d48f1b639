// The variant 0 actor's script: eight steps that keep it on a target's hands and wait for script_progress.
#include "overlays/stage-d/scripted-actor/scripted_actor.h"

namespace stage_d::scripted_actor {
namespace {

constexpr Table<Address> step_cases{0x801096EC};
constexpr u32 step_count = 8;

/// Values of script_progress that the steps wait for.
enum Progress : u8 {
    first_cue = 2,
    second_cue = 12,
    short_way = 7,
    long_way = 17,
    last_cue_of_short_way = 10,
    first_cue_of_long_way = 20,
    last_cue_of_long_way = 21,
};
constexpr u8 waiting_id = 99;
constexpr s32 closing_call = 40, last_id = 97;

/// The target call: keeps the actor on the target's hands at its hand offset, then shows it.
Call keep_on_hands(Ptr<ScriptedActor> self, s32 grip, Ptr<ScriptTarget> target) {
    return resident_8004BD64(self, grip, target->hand_part(), target->grip_part(), self->hand_offset());
}

Answer run_steps() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Ref<ScriptedActor> self{s0};
    constexpr Ref<ScriptTarget> main{a3}, holder{v0};
    constexpr Ref<Part> linked{a0};
    constexpr Int step{v1}, progress{v1};

    ROUTINE(0x80116F64, 10) {
        frame.open();
        self = a0;
        step = self->state();
        main = main_actor;
        if (u32(step) >= step_count) goto out;
        BLOCK(0x80116F8C, 7);
        JUMP(step_cases[step])
        CASE(0x80116FA8, 14) {
            self->hand_offset()->x() = 0;
            self->hand_offset()->y() = 96;
            self->hand_offset()->z() = 0;
            ++self->state();
            ENTRY(0x80116FC4, 7);
            CALL(keep_on_hands(self, 1, main), 0x80116FE0, 4);
            self->run_gate() = 1;
            CALL(resident_80077EFC(self), 0x80116FF0, 6);
            if (progress_800BF80A == 0) goto advance;
            BLOCK(0x80117008, 4);
            if (progress_800BF80B == waiting_id) goto out;
            BLOCK(0x80117018, 2);
            goto advance;
        }
        ALSO(0x80116FC4);
        CASE(0x80117020, 7) {
            CALL(keep_on_hands(self, 0, main), 0x8011703C, 4);
            self->run_gate() = 1;
            CALL(resident_80077EFC(self), 0x8011704C, 7);
            progress = script_progress;
            if (progress != first_cue) {
                BLOCK(0x80117068, 2);
                if (progress != second_cue) goto out;
            }
            BLOCK(0x80117070, 8);
            script_progress = progress + 1;
            self->parent() = hand_over_word;
            hand_over_word = 0;
            goto advance;
        }
        CASE(0x80117090, 8) {
            holder = self->parent();
            CALL(keep_on_hands(self, 1, holder), 0x801170B0, 4);
            self->run_gate() = 1;
            CALL(resident_80077EFC(self), 0x801170C0, 5);
            progress = script_progress;
            linked = self->part(0);
            if (progress == short_way) {
                BLOCK(0x801170D4, 4);
                CALL(set_part_id(linked, 1, 0), 0x801170E4, 2);
                goto advance;
            }
            BLOCK(0x801170EC, 2);
            if (progress != long_way) goto out;
            BLOCK(0x801170F4, 4);
            CALL(set_part_id(linked, 1, 0), 0x80117104, 3);
            self->state() = 5;
            goto out;
        }
        CASE(0x80117110, 8) {
            holder = self->parent();
            CALL(keep_on_hands(self, 1, holder), 0x80117130, 4);
            self->run_gate() = 1;
            CALL(resident_80077EFC(self), 0x80117140, 5);
            if (script_progress != last_cue_of_short_way) goto out;
            BLOCK(0x80117154, 2);
            CALL(resident_8004D4F4(closing_call, 1), 0x8011715C, 4);
            CALL(resident_8004BD04(self, 0, 0), 0x8011716C, 3);
            if (v0 == 0) goto out;
            BLOCK(0x80117178, 2);
            CALL(resident_8004BEA8(closing_call, v0), 0x80117180, 2);
            v0 = Life::ending;
            goto end_script;
        }
        CASE(0x80117188, 5) {
            if (script_progress == first_cue_of_long_way) goto advance;
            BLOCK(0x8011719C, 2);
            goto out;
        }
        CASE(0x801171A4, 8) {
            holder = self->parent();
            CALL(keep_on_hands(self, 1, holder), 0x801171C4, 4);
            self->run_gate() = 1;
            CALL(resident_80077EFC(self), 0x801171D4, 5);
            if (script_progress != last_cue_of_long_way) goto out;
            BLOCK(0x801171E8, 2);
            CALL(resident_8004B0D8(self), 0x801171F0);
        }
        CASE(0x80117204, 3) {
            CALL(resident_8004D4C4(last_id, 1), 0x80117210, 1);
            v0 = Life::ending;
            goto end_script;
        }
        END_JUMP

    advance:
        BLOCK(0x801171F0, 5);
        ++self->state();
        goto out;
    end_script:
        JOIN(0x80117214, 1);
        self->main_state() = v0;
    out:
        JOIN(0x80117218, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::scripted_actor

BODY(stage_d, func_80116F64, scripted_actor::run_steps());
