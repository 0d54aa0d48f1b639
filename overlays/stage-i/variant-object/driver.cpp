// The variant object's life: a set-up shared by all six variants and then the variant's own, a running call that puts
// the variant's step between the resident per-frame steps, and the release.
#include "game/stage-i/variant_object.h"

namespace stage_i_variant {
namespace {

// Both tables are indexed by the variant less 1. Six 4-byte entries fill 24 bytes, so the second
// starts right behind the first: 0x801094EC + 0x18 = 0x80109504.
constexpr Table<u32> set_up_cases{0x801094EC}, step_cases{0x80109504};
/// What the shared set-up hands to resident_800519E0.
constexpr s32 value_15 = 15;
constexpr Address table_8011CBB4 = 0x8011CBB4;
// Entries 18 and 19 lie 72 and 76 bytes into the pointer table. The first goes to
// resident_800519E0; the second becomes the object's resource and is also used to request the
// companion.
constexpr Cell<u32> resource_800ECFA0 = resource_ptr_table[18], resource_800ECFA4 = resource_ptr_table[19];
/// What variant 3 hands to resident_80051B04 with its word +0xDC.
constexpr s32 value_18 = 18, value_21 = 21;
/// The a2 that the variants' set-ups hand to resident_80077C40; variants 1 and 6 share one call.
constexpr s32 variant_1_and_6_a2 = 5, variant_2_a2 = 9, variant_3_a2 = 8, variant_4_a2 = 3, variant_5_a2 = 0;
constexpr s16 variant_5_heading = 1536;
/// Variant 5's timed sequence starts with this countdown.
constexpr s32 sequence_countdown = 1800;
constexpr u16 limit_200 = 200;  // of the u16 at 0x800BFA24 in variant 5's mode choice
constexpr Address variant_3_table = 0x8011CC9C;

/// The sounds of variant 5's sound cue, by the s16 at +2 of the record at +0x38.
constexpr s32 cue_k1_a0 = 16, cue_k1_a1 = -3, cue_k2_a0 = 129, cue_k2_a1 = 6;

/// What the shared set-up leaves in the record's byte +0.
constexpr u8 set_up_kind_active = 9;

// A view of register s1, shared by start_running and the behaviour body. It names the object only
// after the body has copied a0 into it.
constexpr Ref<VariantObject> self{s1};

/// (object, resource): a companion record, or 0.
Call request_companion(Ptr<Record> object, u32 resource) { return resident_8003315C(object, resource); }

// Takes no argument but works on s1, so it may be called only once self is set. It fills in the
// fields that the six variants have in common.
void start_running() {
    // Variant 6 later overwrites this same byte, when its phase 1 begins.
    self->kind_active_byte() = set_up_kind_active;
    self->half_80() = 180;
    self->half_82() = 360;
    self->half_84() = 80;
    self->half_86() = 144;
    self->event() = 0;
    self->byte_29() = 0;
    self->resource() = resource_800ECFA4;
    const u8 life = self->lifecycle();
    // The lifecycle moves on by one, so the next call no longer takes the set-up branch and these
    // fields are not reset while the object runs.
    self->lifecycle() = life + 1;
}

/// The behaviour routine of all six variants.
Answer variant_object_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    // life, index, flag_byte and progress share v1, so each is finished with before the next is
    // loaded. sub_state is in s0 because variant 3 uses it after a call.
    constexpr Int life{v1}, deferred{v0}, index{v1}, sub_state{s0}, flag_byte{v1}, progress{v1}, sound{a0}, second{a1};
    constexpr Ref<Actor> companion{v0};
    constexpr Int cue_selector{v1};

    ROUTINE(0x80114994, 9) {
        frame.open();
        self = a0;
        life = self->lifecycle();
        // One lifecycle value is handled per call. An inert object, or one with a value not tested
        // here, goes straight to the epilogue with nothing changed.
        if (life == Life::running) goto running;
        BLOCK(0x801149B8, 2);
        if (life == Life::set_up) goto set_up;
        BLOCK(0x801149C0, 3);
        if (life == Life::inert) goto epilogue;
        BLOCK(0x801149CC, 3);
        if (life == Life::release) goto release;
        BLOCK(0x801149D8, 2);
        goto epilogue;

        // ---- set-up ----
    set_up:
        BLOCK(0x801149E0, 10);
        s0 = resource_ptr_table.address;
        CALL(resident_800519E0(self, value_15, resource_800ECFA0, table_8011CBB4), 0x80114A08, 3);
        // A result other than 0 leaves before start_running, so the lifecycle stays at set-up and
        // the whole attempt is made again in the next call.
        if (deferred) {
            v0 = set_up_kind_active;  // loaded in the branch's delay slot for the store that it skips
            goto epilogue;
        }
        BLOCK(0x80114A14, 17);
        start_running();
        CALL(request_companion(self, resource_800ECFA4), 0x80114A58, 3);
        // The companion is optional: with 0 returned there is no record to write to, and the
        // set-up goes on without it.
        if (companion == 0) goto companion_done;
        BLOCK(0x80114A64, 2);
        companion->behaviour() = shadow_companion_behaviour;
    companion_done:
        JOIN(0x80114A6C, 13);
        index = self->variant() - 1;
        // The unsigned comparison covers both ends: variant 0 gives index -1, which reads as
        // 0xFFFFFFFF and is turned away like one that is too high. By then start_running has been
        // done, so such an object still runs, without a step of its own.
        if (u32(index) >= variant_count) goto epilogue;
        JUMP(set_up_cases[index])
        CASE(0x80114AA0, 6) {
            // With the barred bit set, variants 1 to 4 and 6 are released; variant 5 alone lives
            // on and uses the bit to choose its timed sequence.
            if (outcome_flag_byte & barred_bit) goto barred;
            BLOCK(0x80114AB8, 2);
            goto call_80077C40_variants_1_and_6;
        }
        CASE(0x80114AC0, 6) {
            if (outcome_flag_byte & barred_bit) goto barred;
            BLOCK(0x80114AD8, 5);
            CALL(resident_80077C40(self, resident_8001B4DC, variant_2_a2), 0x80114AEC, 2);
            goto epilogue;
        }
        CASE(0x80114AF4, 6) {
            if (outcome_flag_byte & barred_bit) goto barred;
            BLOCK(0x80114B0C, 5);
            CALL(resident_80077C40(self, resident_8001B4DC, variant_3_a2), 0x80114B20, 4);
            CALL(resident_80051B04(self->word_DC(), value_18, value_21), 0x80114B30, 2);
            goto epilogue;
        }
        CASE(0x80114B38, 6) {
            if (outcome_flag_byte & barred_bit) goto barred;
            BLOCK(0x80114B50, 5);
            CALL(resident_80077C40(self, resident_8001B4DC, variant_4_a2), 0x80114B64, 2);
            goto epilogue;
        }
        CASE(0x80114B6C, 6) {
            if (!(outcome_flag_byte & barred_bit)) goto choose_mode;
            BLOCK(0x80114B84, 6);
            // The timed sequence takes 1 off this word in a counting step, and not while
            // object_gate_byte is set, so 1800 is a number of counted steps rather than of calls.
            countdown_word = sequence_countdown;
            // The flow controller enters here too, with a record in s1 and the driver's frame open.
            ENTRY(0x80114B90, 3);
            v0 = Variant5Mode::timed_sequence;
            self->mode() = v0;
            // This path goes round store_mode, so outcome_flag_byte keeps its value, unlike in the
            // other mode choices.
            goto call_80077C40_variant_5;
        choose_mode:
            BLOCK(0x80114B9C, 8);
            // Variant 6 leaves its phase 0 only when this byte is set, so clearing it here takes
            // that condition back.
            progress_800BFA52 = 0;
            flag_byte = outcome_flag_byte;
            if (flag_byte == 0) goto by_three_progress_bytes;
            BLOCK(0x80114BBC, 3);
            // These values come from the timed sequence's outcomes: 1 and 3 are handled together,
            // while 2, left when the countdown expires, goes to other_flag_byte.
            if (flag_byte == 1) goto flag_byte_1_or_3;
            BLOCK(0x80114BC8, 2);
            if (flag_byte != 3) goto other_flag_byte;
        flag_byte_1_or_3:
            BLOCK(0x80114BD0, 5);
            progress = progress_800BF8FC;
            // Here and below, the candidate mode is put in v0 before its test, and a jump to
            // store_mode keeps whatever v0 holds. The assignments and tests must stay in this
            // order.
            v0 = 8;
            if (progress == progress_255) goto store_mode;
            BLOCK(0x80114BE4, 2);
            v0 = 2;
            if (progress == 0) goto store_mode;
            BLOCK(0x80114BEC, 6);
            v0 = 7;
            // For a progress byte that is neither 0 nor 255, the count decides: 199 gives mode 7,
            // and 200 falls through to mode 6.
            if (u16(item_count_high) < limit_200) goto store_mode;
            BLOCK(0x80114C04, 2);
            v0 = 6;
            goto store_mode;
        // The same ladder as above but for one rung: a progress byte of 0 gives mode 3 here
        // instead of mode 2.
        other_flag_byte:
            BLOCK(0x80114C0C, 5);
            progress = progress_800BF8FC;
            v0 = 8;
            if (progress == progress_255) goto store_mode;
            BLOCK(0x80114C20, 2);
            v0 = 3;
            if (progress == 0) goto store_mode;
            BLOCK(0x80114C28, 6);
            v0 = 7;
            if (u16(item_count_high) < limit_200) goto store_mode;
            BLOCK(0x80114C40, 2);
            v0 = 6;
            goto store_mode;
        // The first byte that is not 0 wins, in the order FC, FB, FA. With FC 0, FB 3 and FA 255
        // the mode is 4, and FA is never looked at; with all three 0 it is 0.
        by_three_progress_bytes:
            BLOCK(0x80114C48, 6);
            v0 = 5;
            if (progress_800BF8FC != 0) goto store_mode;
            BLOCK(0x80114C60, 6);
            v0 = 4;
            if (progress_800BF8FB != 0) goto store_mode;
            BLOCK(0x80114C78, 6);
            v0 = 1;
            if (progress_800BF8FA != 0) goto store_mode;
            BLOCK(0x80114C90, 1);
            v0 = 0;
        store_mode:
            JOIN(0x80114C94, 3);
            self->mode() = v0;
            // The outcome is used up by this choice. Unless something sets the byte again, the
            // next set-up of variant 5 takes the branch for 0.
            outcome_flag_byte = 0;
        call_80077C40_variant_5:
            JOIN(0x80114CA0, 5);
            CALL(resident_80077C40(self, resident_8001B4DC, variant_5_a2), 0x80114CB4, 3);
            self->heading() = variant_5_heading;
            goto epilogue;
        }
        CASE(0x80114CC0, 5) {
            if (!(outcome_flag_byte & barred_bit)) goto call_80077C40_variants_1_and_6;
        barred:
            BLOCK(0x80114CD4, 3);
            // This replaces the value start_running has just stored, so the next call takes the
            // release branch and the variant's step never runs.
            self->lifecycle() = Life::release;
            goto epilogue;
        call_80077C40_variants_1_and_6:
            BLOCK(0x80114CE0, 5);
            CALL(resident_80077C40(self, resident_8001B4DC, variant_1_and_6_a2), 0x80114CF4, 2);
            goto epilogue;
        }
        END_JUMP

        // ---- running ----
    running:
        BLOCK(0x80114CFC, 2);
        CALL(resident_8007778C(self), 0x80114D04, 13);
        index = self->variant() - 1;
        // An index out of range skips the variant's step but still gets the per-frame steps and
        // the clearing of the event.
        if (u32(index) >= variant_count) goto per_frame_steps;
        JUMP(step_cases[index])
        CASE(0x80114D38, 2) {
            CALL(variant_1_step(self), 0x80114D40, 2);
            goto per_frame_steps;
        }
        CASE(0x80114D48, 2) {
            CALL(variant_2_step(self), 0x80114D50, 2);
            goto per_frame_steps;
        }
        CASE(0x80114D58, 4) {
            // Variant 3 has its table cycle written out here: the cue in one call, the install in
            // the next, then running until the table ends.
            sub_state = self->sub_state();
            if (sub_state == installing) {
                BLOCK(0x80114DB8, 8);
                self->sub_state() = running_table;
                CALL(install_table(self, variant_3_table), 0x80114DD8, 2);
                // The register still holds installing, read before the byte in the object was
                // changed. Reading the sub-state again here would store running_table as the
                // status.
                self->table_status() = sub_state;
                goto per_frame_steps;
            }
            BLOCK(0x80114D68, 3);
            if (sub_state < installing) {
                BLOCK(0x80114D8C, 4);
                if (self->event() != cycle_cue) goto per_frame_steps;
                BLOCK(0x80114D9C, 5);
                self->sub_state() = installing;
                CALL(resident_80042354(1, cue_call_a1), 0x80114DB0, 2);
                goto per_frame_steps;
            }
            BLOCK(0x80114D74, 3);
            if (sub_state != running_table) {
                BLOCK(0x80114D80, 3);
                goto per_frame_steps;
            }
            BLOCK(0x80114DE0, 2);
            CALL(resident_80041098(self), 0x80114DE8, 4);
            if (self->table_status() != SequenceStatus::finished) goto per_frame_steps;
            BLOCK(0x80114DF8, 2);
            // Back to the first wait, so the next cue plays the table again.
            self->sub_state() = awaiting_event_3;
            CALL(resident_80042310(), 0x80114E00, 2);
            goto per_frame_steps;
        }
        CASE(0x80114E08, 2) {
            CALL(variant_4_step(self), 0x80114E10, 2);
            goto per_frame_steps;
        }
        CASE(0x80114E18, 2) {
            CALL(variant_5_step(self), 0x80114E20, 4);
            // The sound is handled after the step, so an enable byte that the step sets takes
            // effect in the same call. The record at +0x38 is not read unless that byte is exactly
            // 1.
            if (self->sound_cue_enable() != 1) goto per_frame_steps;
            BLOCK(0x80114E30, 6);
            cue_selector = s16(self->record_38()->half_02());
            if (cue_selector == 1) {
                BLOCK(0x80114E48, 2);
                sound = cue_k1_a0, second = cue_k1_a1;
                goto cue_sound;
            }
            BLOCK(0x80114E50, 3);
            // Selectors other than 1 and 2 make no sound; 2 calls resident_80074590 with 129, 6
            // and 0.
            if (cue_selector != 2) goto per_frame_steps;
            BLOCK(0x80114E5C, 1);
            sound = cue_k2_a0, second = cue_k2_a1;
        cue_sound:
            JOIN(0x80114E60, 2);
            CALL(resident_80074590(sound, second, 0), 0x80114E68, 2);
            goto per_frame_steps;
        }
        // The last case needs no jump, because control runs on into the per-frame steps.
        CASE(0x80114E70, 2) CALL(variant_6_step(self), 0x80114E78);
        END_JUMP
    per_frame_steps:
        BLOCK(0x80114E78, 2);
        CALL(resident_8004190C(self), 0x80114E80, 2);
        CALL(resident_800518FC(self), 0x80114E88, 2);
        // The event is cleared last, after the variant's step has had its chance to read it, so
        // one cue cannot start two cycles. An event set between two calls lasts for one step.
        self->event() = 0;
        goto epilogue;

    release:
        BLOCK(0x80114E90, 2);
        // The lifecycle is not changed here; ending the object is left to resident_8007A624.
        CALL(resident_8007A624(self), 0x80114E98);
    epilogue:
        BLOCK(0x80114E98, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_variant

BODY(stage_i, func_80114994, stage_i_variant::variant_object_behaviour_body());
