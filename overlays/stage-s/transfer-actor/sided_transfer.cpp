// The transfer actor's state routine that a side selector steers. It watches for a transfer published for it, which
// it takes in, or for the main actor in its zone with its state byte +5 at 0: then, by the side selector and the main
// actor's byte +0x174, it either hands the main actor on to the actor that it names, or runs the in-place sequence.
#include "game/compare_tree.h"
#include "game/stage-s/transfer_actor.h"
#include "game/stage_objects.h"

namespace stage_s::transfer_actor {
namespace {

/// Values of routine_sub_state, with the code of each in the overlay's data.
enum SidedSubState { watch, arrival, departure_go_wait, departure, in_place_go_wait, in_place_sequence };
constexpr Table<u32> transfer_case_table{0x801090C8};
constexpr u32 sided_sub_state_count = 6;

/// Steps of a departure, and of the in-place sequence, in sequence_step.
enum DepartureStep { start, awaiting_resident, publishing };
enum InPlaceStep { starting, holding, awaiting_zone_change };

/// The bits of the main actor's byte +0x174 that the watch reads, and the state that each gives it. With side selector
/// 0, bit 1 leads to the departure and bit 0 to the in-place sequence; selector 1 swaps them, and any other selector
/// always gives the in-place sequence.
constexpr u8 bit_0 = 1, bit_1 = 2;
constexpr u8 bit_0_state = 56, bit_1_state = 57, trigger_sub_state = 2;

/// What each side selector hands resident_80040B48 when its watch triggers, and resident_80040C00 at the end of its
/// departure.
constexpr s32 selector_0_value = 87, selector_1_value = 86;
/// What the departure go-wait hands resident_80074590 first, before its value for resident_8004ED94: one pair with
/// side selector 0, the other with any other selector.
constexpr s32 selector_0_80074590_a0 = 129, other_selector_80074590_a0 = 128;
constexpr s32 selector_0_8004ED94_a0 = 80, other_selector_8004ED94_a0 = 79;

constexpr s32 in_place_8004ED94_a0 = 81, in_place_80074590_a0 = 25, in_place_80074590_a2 = 15;
/// Counted down to below zero: the hold ends on its 9th call.
constexpr s16 in_place_hold_timer_start = 8;

Answer run_sided_transfer() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<TransferActor> self{s0};
    constexpr Ref<MainActor> main{s1};
    // h: the side selector +0x66; the watch reads it again after its resident_80040B48 step.
    constexpr Int sub_state{v1}, step{v1}, h{v1}, result{v0}, bits{v0}, next{a0};

    ROUTINE(0x8010A7E8, 12) {
        frame.open();
        self = a0;
        main = main_actor;
        sub_state = self->routine_sub_state();
        if (u32(sub_state) >= sided_sub_state_count) goto out;
        BLOCK(0x8010A818, 6);
        JUMP(transfer_case_table[sub_state], v0)

        // ---- the watch ----
        CASE(0x8010A830, 5) {
            // While any transfer is pending, the actor only looks whether it is the receiver.
            if (transfer_pending == 0) goto watch_main_actor;
            BLOCK(0x8010A844, 6);
            {
                const u32 link = self->link_id();
                if (link != u32(transfer_target_id)) goto out;
            }
            BLOCK(0x8010A85C, 3);
            self->routine_sub_state() = arrival;
            self->notice_phase() = NoticePhase::asked;
            goto out;

        watch_main_actor:
            BLOCK(0x8010A868, 5);
            {
                const u8 zone = self->zone();
                if (zone != main->zone()) goto out;
            }
            BLOCK(0x8010A87C, 4);
            if (main->state() != 0) goto out;
            BLOCK(0x8010A88C, 6);
            object_gate_byte = 2;
            h = self->side_selector();
            a0 = selector_0_value;
            if (h == Side::selector_0) goto call_80040B48;
            BLOCK(0x8010A8A4, 3);
            a0 = selector_1_value;
            if (h != Side::selector_1) goto choose;
        call_80040B48:
            BLOCK(0x8010A8B0, 2);
            CALL(resident_80040B48(a0), 0x8010A8B8);

        choose:
            BLOCK(0x8010A8B8, 5);
            bits = main->byte_174();
            h = self->side_selector();
            if ((bits & bit_0) == 0) goto bit_0_clear;
            BLOCK(0x8010A8CC, 7);
            main->state() = bit_0_state;
            main->sub_state() = trigger_sub_state;
            if (h == Side::selector_0) goto choose_in_place_go_wait;
            BLOCK(0x8010A8E8, 2);
            if (h != Side::selector_1) goto choose_in_place;
            BLOCK(0x8010A8F0, 2);
            next = departure_go_wait;
            goto store_choice;
        bit_0_clear:
            BLOCK(0x8010A8F8, 2);
            if ((bits & bit_1) == 0) goto choose_in_place;
            BLOCK(0x8010A900, 6);
            main->state() = bit_1_state;
            main->sub_state() = trigger_sub_state;
            next = departure_go_wait;
            if (h == Side::selector_0) goto store_choice;
            BLOCK(0x8010A918, 2);
            if (h != Side::selector_1) goto choose_in_place;
        choose_in_place_go_wait:
            BLOCK(0x8010A920, 3);
            next = in_place_go_wait;
            goto store_choice;
        choose_in_place:
            BLOCK(0x8010A92C, 2);
            next = in_place_sequence;
        store_choice:
            JOIN(0x8010A934, 6);
            self->routine_sub_state() = next;
            goto out;
        }

        // ---- the arrival ----
        CASE(0x8010A94C, 2) {
            CALL(arrive_until_zone_left(self), 0x8010A954, 2);
            if (result != 0) goto clear_sub_state;
            goto out;
        }

        // ---- the departure go-wait ----
        CASE(0x8010A95C, 5) {
            if (transfer_go == 0) goto out;
            BLOCK(0x8010A970, 4);
            if (self->side_selector() != Side::selector_0) goto other_selector_go;
            BLOCK(0x8010A980, 3);
            CALL(resident_80074590(selector_0_80074590_a0, 0, 0), 0x8010A98C, 2);
            a0 = selector_0_8004ED94_a0;
            goto go_wait_call;
        other_selector_go:
            BLOCK(0x8010A994, 3);
            CALL(resident_80074590(other_selector_80074590_a0, 0, 0), 0x8010A9A0, 1);
            a0 = other_selector_8004ED94_a0;
        go_wait_call:
            JOIN(0x8010A9A4, 2);
            CALL(resident_8004ED94(a0, 65), 0x8010A9AC, 2);
            goto advance_sub_state;
        }

        // ---- the departure ----
        CASE(0x8010A9B4, 4) {
            step = self->sequence_step();
            RUN(0x8010A9C4, 0x8010A9E8, section::pass_tree_of_three(step));
            SELECT(step)
            WHEN(start) {
                BLOCK(0x8010A9F0, 9);
                self->sequence_step() = awaiting_resident;
                transfer_handshake = TransferHandshake::departing;
                if (self->cue_flag() == 0) goto out;
                BLOCK(0x8010AA14, 2);
                CALL(resident_80074590(transfer_cue_a0, 0, transfer_cue_a2), 0x8010AA1C, 2);
                goto out;
            }
            WHEN(awaiting_resident) {
                BLOCK(0x8010AA24, 2);
                CALL(resident_80072E60(self), 0x8010AA2C, 2);
                if (result == 0) goto out;
                BLOCK(0x8010AA34, 5);
                ++self->sequence_step();
                goto out;
            }
            WHEN(publishing) {
                BLOCK(0x8010AA48, 5);
                if (transfer_handshake != TransferHandshake::clear) goto out;
                BLOCK(0x8010AA5C, 14);
                self->sequence_step() = start;
                self->half_50() = 0;
                self->heading() = self->saved_heading();
                transfer_handshake = TransferHandshake::published;
                transfer_pending = 1;
                transfer_target_id = self->target_link_id();
                self->routine_sub_state() = watch;
                h = self->side_selector();
                if (h != Side::selector_0) goto finish_selector_1;
                BLOCK(0x8010AA94, 6);
                CALL(resident_80040C00(selector_0_value), 0x8010AAAC, 2);
                goto out;
            finish_selector_1:
                BLOCK(0x8010AAB4, 2);
                if (h != Side::selector_1) goto out;
                BLOCK(0x8010AABC, 3);
                CALL(resident_80040C00(selector_1_value), 0x8010AAC8, 2);
                goto out;
            }
            else goto out;
        }

        // ---- the in-place go-wait ----
        CASE(0x8010AAD0, 5) {
            if (transfer_go == 0) goto out;
        advance_sub_state:
            BLOCK(0x8010AAE4, 5);
            ++self->routine_sub_state();
            goto out;
        }

        // ---- the in-place sequence ----
        CASE(0x8010AAF8, 4) {
            step = self->sequence_step();
            RUN(0x8010AB08, 0x8010AB2C, section::choose_tree<section::tree_of_three>(step, holding));
            SELECT(verdict())
            WHEN(starting) {
                BLOCK(0x8010AB34, 7);
                self->sequence_step() = holding;
                self->timer() = in_place_hold_timer_start;
                CALL(resident_8004ED94(in_place_8004ED94_a0, 65), 0x8010AB50, 4);
                CALL(resident_80074590(in_place_80074590_a0, 0, in_place_80074590_a2), 0x8010AB60, 2);
                goto out;
            }
            WHEN(holding) {
                BLOCK(0x8010AB68, 9);
                if (--self->timer() != -1) goto out;
                BLOCK(0x8010AB8C, 17);
                self->sequence_step() = awaiting_zone_change;
                main->main_state() = arrival_main_state;
                main->state() = arrival_state;
                main->sub_state() = arrival_sub_state;
                progress_800BF81F = 0;
                object_gate_byte = 0;
                goto out;
            }
            WHEN(awaiting_zone_change) {
                BLOCK(0x8010ABD0, 5);
                {
                    const u8 main_zone = main->zone();
                    if (main_zone == self->zone()) goto out;
                }
                BLOCK(0x8010ABE4, 1);
                self->sequence_step() = starting;
                goto clear_sub_state;
            }
            else goto out;
        }
        END_JUMP_WITH_WORD

    clear_sub_state:
        JOIN(0x8010ABE8, 1);
        self->routine_sub_state() = watch;
    out:
        JOIN(0x8010ABEC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_s::transfer_actor

BODY(stage_s, func_8010A7E8, transfer_actor::run_sided_transfer());
