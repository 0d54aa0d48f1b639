// The two-variant object handler and the workers of its variants 0 and 1. Each worker waits for the trigger, then
// plays scripts that progress bytes choose; variant 1's also notes which of three progress bytes chose its table.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/variant-handlers/variant_handler.h"

using namespace stage_a::variant_handlers;

namespace {

struct VariantOneActor : Actor {
    FIELD(u8, motion_number, 0x46)
    FIELD(u8, offered_item, 0x47)  // which of the three it is being given
};

enum Variant { variant_0, variant_1 };
enum Phase { greeting, replying, following_up, parting };

constexpr SetUpArgs set_up_args{28, 0x80141434};
constexpr Address greeting_script = 0x80146EA8;

constexpr Routine variant_0_worker{0x8013924C}, variant_1_worker{0x80139458};

// ---- the worker for variant 0 ----

constexpr Address variant_0_remarks = 0x80146EB8, journey_offer_script = 0x80146EE0, departure_script = 0x80146F78;
constexpr int item_wanted_remark = 6, journey_made_remark = 12;

Answer advance_variant_0_talk(Ref<Actor> self) {
    constexpr Int next_phase{v0}, progress{v1}, script{a1};

    SECTION(0x80139310) {
        BLOCK(0x80139310, 8);
        SELECT(self->sub_state())
        WHEN(greeting) {
            BLOCK(0x8013934C, 4);
            CALL(start_sequence_table(self, greeting_script), 0x8013935C, 6);
            mark_script_playing(self);
            ++self->sub_state();
            return done();
        }
        WHEN(replying) {
            BLOCK(0x80139374, 11);
            progress = progress_800BF8DF;
            if (progress == progress_done) {
                BLOCK(0x801393DC, 5);
                script = with_choice(self, variant_0_remarks, journey_made_remark);
                goto start_reply;
            }
            if (progress_800BFA3A == 0) {
                CALL(start_sequence_table(self, journey_offer_script), 0x801393A0, 2);
                next_phase = following_up;
                goto script_started;
            }
            BLOCK(0x801393A8, 4);
            if (progress_800BFADB) {
                BLOCK(0x801393CC, 4);
                script = departure_script;
            } else {
                BLOCK(0x801393B8, 5);
                script = with_choice(self, variant_0_remarks, item_wanted_remark);
            }
            goto start_reply;
        }
        WHEN(following_up) {
            BLOCK(0x801393F0, 8);
            script = progress_800BFADB ? departure_script : common_script_800A3E38;
        start_reply:
            JOIN(0x80139410, 3);
            CALL(start_sequence_table(self, script), 0x8013941C, 1);
            next_phase = parting;
        script_started:
            JOIN(0x80139420, 4);
            self->sub_state() = next_phase;
            mark_script_playing(self);
        }
        WHEN(parting) {
            BLOCK(0x80139430, 1);
            self->state() = WorkerSubState::trigger;
        }
        return done();
    }
}

Answer variant_0_worker_body() {
    constexpr Frame frame{40, 16, s1, s2, ra, s3, s0};
    constexpr Ref<Actor> self{s1};

    STORES(0x80139250, 0x80139258, 0x80139260, 0x80139264, 0x80139268, 0x80139284, 0x801392DC, 0x801392E4, 0x801392EC,
           0x801392F4, 0x80139364, 0x80139370, 0x801393C8, 0x801393EC, 0x80139420, 0x8013942C, 0x80139430);
    ROUTINE(0x8013924C, 12) {
        frame.open();
        self = a0;
        s2 = area_number.address, s3 = progress_done;
        if (multi_part_progress == progress_done) {
            BLOCK(0x8013927C, 3);
            self->main_state() = Life::released;
            goto finish;
        }
        BLOCK(0x80139288, 6);
        SELECT(self->state())
        WHEN(WorkerSubState::trigger) {
            BLOCK(0x801392A8, 2);
            CALL(test_visibility_by_zone(self), 0x801392B0, 4);
            RUN(0x801392C0, 0x801392D8, start_on_trigger(self, second_trigger_sequence));
            if (passed()) enter_phases(self);
        }
        WHEN(WorkerSubState::phases) {
            RUN(0x801392F0, 0x80139300, play_script_shown(self));
            if (passed()) RUN(0x80139310, 0x80139430, advance_variant_0_talk(self));
        }
        JOIN(0x80139434, 2);
        CALL(resident_8004190C(self), 0x8013943C);
    finish:
        BLOCK(0x8013943C, 7);
        return frame.ret();
    }
}

// ---- the worker for variant 1 ----

constexpr Address request_script = 0x80147108, thanks_script = 0x80146EC8, inquiry_script = 0x80146ED8;
constexpr Address taking_scripts[] = {0x801471D0, 0x80147210, 0x80147250};
constexpr Address more_wanted_script = 0x80147290, all_given_script = 0x801472A8;
constexpr int inquiry_remark = 7, thanks_remark = 20;
constexpr int all_given = 0x0F, cleared_by_a_gift = 0x10;  // in multi_part_flags
constexpr int noisy_motion = 23, noise = 53, gift_sound = 26;

/// Passes when the player has the wanted item, which it then notes and leaves its script for:
/// RUN(first, first + 0x14, ...).
Answer offer_item(Ref<VariantOneActor> self, int item, Int script) {
    SECTION(0) {
        BLOCK(0x00, 5);
        if (!progress_800BFAD8[item]) return done(false);
        BLOCK(0x14, 3);
        self->offered_item() = item;
        script = taking_scripts[item];
        return done(true);
    }
}

/// Takes the first wanted item that the player has, or asks for more.
Answer take_items(Ref<VariantOneActor> self) {
    constexpr Int script{a1};

    SECTION(0x80139620) {
        RUN(0x80139620, 0x80139634, offer_item(self, 0, script));
        if (!passed()) RUN(0x80139640, 0x80139654, offer_item(self, 1, script));
        if (!passed()) RUN(0x80139660, 0x80139674, offer_item(self, 2, script));
        if (passed()) {
            BLOCK(0x80139680, 3);
            CALL(start_sequence_table(self, script), 0x8013968C, 2);
        } else {
            BLOCK(0x80139694, 8);
            if ((multi_part_flags & all_given) != all_given) {
                CALL(start_sequence_table(self, more_wanted_script), 0x801396B4, 2);
            } else {
                BLOCK(0x801396BC, 3);
                CALL(start_sequence_table(self, all_given_script), 0x801396C8, 4);
            }
            BLOCK(0x801396DC, 2);
            self->sub_state() = parting;
        }
        JOIN(0x801396E4, 3);
        mark_script_playing(self);
        return done();
    }
}

Answer advance_variant_1_talk(Ref<VariantOneActor> self) {
    constexpr Int progress{v1};

    SECTION(0x8013954C) {
        BLOCK(0x8013954C, 8);
        SELECT(self->sub_state())
        WHEN(greeting) {
            BLOCK(0x80139588, 4);
            CALL(start_sequence_table(self, greeting_script), 0x80139598, 4);
            mark_script_playing(self);
            self->sub_state() = replying;
        }
        WHEN(replying) {
            BLOCK(0x801395A8, 8);
            progress = progress_800BF937;
            if (progress != 0 && progress != progress_done) {
                BLOCK(0x801395D0, 5);
                CALL(start_sequence_table(self, with_choice(self, inquiry_script, inquiry_remark)), 0x801395E4, 4);
                mark_script_playing(self);
                self->sub_state() = following_up;
                return done();
            }
            BLOCK(0x801395F4, 6);
            CALL(
                start_sequence_table(self, progress ? with_choice(self, thanks_script, thanks_remark) : request_script),
                0x8013960C, 5);
            mark_script_playing(self);
            self->sub_state() = parting;
        }
        WHEN(following_up) RUN(0x80139620, 0x801396E4, take_items(self));
        WHEN(parting) {
            BLOCK(0x801396F0, 1);
            self->state() = WorkerSubState::trigger;
        }
        return done();
    }
}

/// It stands outside, so it is not shown while the main actor is in a room.
Answer variant_1_worker_body() {
    constexpr Frame worker_frame{32, 16, s0, ra, s1};  // the shared frame, saved in another order
    constexpr Ref<VariantOneActor> self{s0};

    STORES(0x8013945C, 0x80139464, 0x80139468, 0x801394D4, 0x801394DC, 0x801394E4, 0x801394F8, 0x8013959C, 0x801395A4,
           0x801395E0, 0x801395E8, 0x801395F0, 0x80139600, 0x80139610, 0x8013961C, 0x80139638, 0x80139658, 0x80139678,
           0x801396E0, 0x801396EC, 0x801396F0);
    ROUTINE(0x80139458, 11) {
        worker_frame.open();
        self = a0;
        SELECT(self->state())
        WHEN(WorkerSubState::trigger) {
            BLOCK(0x8013948C, 5);
            if (entry_flag) goto finish;
            BLOCK(0x801394A0, 2);
            CALL(test_visibility(self), 0x801394A8, 4);
            RUN(0x801394B8, 0x801394D0, start_on_trigger(self, common_trigger_sequence));
            if (passed()) enter_phases(self);
        }
        WHEN(WorkerSubState::phases) {
            BLOCK(0x801394E8, 4);
            if (!entry_flag) {
                BLOCK(0x801394F8, 3);
                self->visible() = true;
                CALL(resident_80077E7C(self), 0x80139504);
            }
            BLOCK(0x80139504, 2);
            CALL(resident_80041098(self), 0x8013950C, 4);
            IF (self->motion_number() == noisy_motion, AND(0x8013951C, 5, (run_pass_count & 15) == 0)) {
                BLOCK(0x80139530, 3);
                CALL(play_sound(noise, 20, 0), 0x8013953C);
            }
            BLOCK(0x8013953C, 4);
            if (script_finished(self)) RUN(0x8013954C, 0x801396F0, advance_variant_1_talk(self));
        }
        JOIN(0x801396F4, 2);
        CALL(resident_8004190C(self), 0x801396FC);
    finish:
        BLOCK(0x801396FC, 5);
        return worker_frame.ret();
    }
}

/// A script step.
Answer record_gift() {
    constexpr Ref<VariantOneActor> self{a0};

    STORES(0x801398F4, 0x80139910);
    ROUTINE(0x801398E0, 15) {
        bare_frame.open();
        {
            const u32 item = self->offered_item();
            multi_part_flags = (multi_part_flags | 1u << (item & 31)) & ~cleared_by_a_gift;
        }
        CALL(play_sound(gift_sound, 27, 0), 0x8013991C, 4);
        return bare_frame.ret(true);
    }
}

// ---- both ----

Answer behaviour() {
    constexpr Frame handler_frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<Actor> self{s0};
    constexpr Int life{v1}, variant{v1}, heading{v0};

    STORES(0x80139714, 0x8013971C, 0x80139720, 0x80139724, 0x801397A8, 0x801397BC, 0x801397C8, 0x801397D0, 0x801397D8,
           0x801397E0, 0x801397E8, 0x801397F0, 0x801397F4, 0x80139804, 0x80139830, 0x80139838, 0x80139844, 0x8013989C);
    ROUTINE(0x80139710, 10) {
        handler_frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x80139738, 0x80139760, section::pass_short_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            RUN(0x80139768, 0x80139788, try_set_up(self, set_up_args));
            if (!passed()) goto finish;
            BLOCK(0x80139790, 7);
            CALL(load_motions(self), 0x801397AC, 5);
            CALL(start_idling(self, 1), 0x801397C0, 28);
            stand_upright(self, 384);
            raise_flags_0B_top_bit(self);
            SELECT(self->variant())
            WHEN(variant_0) heading = progress_800BFA3A ? 1326 : 3680;
            WHEN(variant_1) heading = quarter_turn;
            else goto heading_kept;
            BLOCK(0x80139830, 1);
            self->heading() = heading;
        heading_kept:
            JOIN(0x80139834, 5);
            start_running(self);
        }
        WHEN(Life::running) {
            BLOCK(0x80139848, 6);
            variant = self->variant();
            RUN(0x80139868, 0x80139890, work_as(self, variant, variant_0_worker, variant_1_worker));
            BLOCK(0x80139898, 2);
            self->event() = 0;
        }
        WHEN(Life::released) {
            BLOCK(0x801398A0, 2);
            CALL(release_actor(self), 0x801398A8);
        }
    finish:
        BLOCK(0x801398A8, 6);
        return handler_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013924C, variant_0_worker_body());
BODY(stage_a, func_80139458, variant_1_worker_body());
BODY(stage_a, func_80139710, behaviour());
BODY(stage_a, func_801398E0, record_gift());
