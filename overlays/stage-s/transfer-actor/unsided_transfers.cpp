// Two state routines of the transfer actors that hand the main actor on without a side selector: a watch that takes
// the arrival when a pending transfer names the actor, or starts a departure when the main actor is in the actor's
// zone with its state byte +5 at 0; the arrival; and the departure, which publishes the transfer. 0x8010ADC4 runs the
// in-place sequence instead of the departure while bit 0x04 of main_actor +0x174 is clear.
#include "game/compare_tree.h"
#include "game/stage-s/transfer_actor.h"
#include "game/stage_objects.h"

namespace stage_s::transfer_actor {
namespace {

/// Values of TransferActor::routine_sub_state in these routines.
struct UnsidedSubState {
    enum : u8 { watch, arrival, departure, in_place_sequence };
};

/// Values of TransferActor::sequence_step in a departure.
struct DepartureStep {
    enum : u8 { start, awaiting_resident, publishing };
};

/// Values of TransferActor::sequence_step in the in-place sequence.
struct InPlaceStep {
    enum : u8 { starting, holding, awaiting_zone_change };
};

/// The in-place sequence: its calls of resident_8004ED94 and resident_80074590, and its hold. The hold is counted
/// down to -1, so it lasts one call more than this.
constexpr s32 in_place_8004ED94_a0 = 81, in_place_80074590_a0 = 25, in_place_80074590_a2 = 15;
constexpr s16 hold_timer_start = 8;
/// The main actor's state bytes when the hold ends, as the arrival gives them: main state 4, state 36, sub-state 0.
constexpr auto given_arrival_state = stage_objects::GivenState(arrival_state);

constexpr Ref<TransferActor> self{s0};

/// True where a pending transfer names the actor.
bool is_transfer_target() {
    const u32 link = self->link_id();
    const u32 target = transfer_target_id;
    return link == target;
}

bool shares_zone_with(Ptr<MainActor> main) {
    const u8 own = self->zone();
    const u8 its = main->zone();
    return own == its;
}

/// The last step of a departure, but for the sub-state: the heading back to the one saved at the set-up, and the
/// transfer published to the actor that the target link id names.
void publish_transfer() {
    self->sequence_step() = DepartureStep::start;
    self->half_50() = 0;
    self->heading() = self->saved_heading();
    transfer_handshake = TransferHandshake::published;
    transfer_pending = 1;
    transfer_target_id = self->target_link_id();
}

/// a0: the actor. Called once per active frame by the driver's handler.
Answer run_transfer_or_in_place() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MainActor> main{a1};
    constexpr Int one{a2}, sub_state{v1}, step{v1}, chosen{v0}, finished{v0}, step_done{v0};

    ROUTINE(0x8010ADC4, 9) {
        frame.open();
        self = a0;
        sub_state = self->routine_sub_state();
        main = main_actor;
        one = 1;
        if (sub_state == one) goto arrival;
        RUN(0x8010ADE8, 0x8010AE18, section::choose_tree<section::long_tree_of_four>(sub_state));
        SELECT(verdict())
        WHEN(UnsidedSubState::watch) goto watch;
        WHEN(UnsidedSubState::departure) goto departure;
        WHEN(UnsidedSubState::in_place_sequence) goto in_place;
        else goto out;

    watch:
        BLOCK(0x8010AE20, 5);
        if (transfer_pending == 0) goto look_for_main_actor;
        BLOCK(0x8010AE34, 5);
        if (!is_transfer_target()) goto out;
        BLOCK(0x8010AE48, 3);
        self->routine_sub_state() = UnsidedSubState::arrival;
        self->notice_phase() = NoticePhase::asked;
        goto out;
    look_for_main_actor:
        BLOCK(0x8010AE54, 4);
        if (!shares_zone_with(main)) goto out;
        BLOCK(0x8010AE64, 4);
        if (main->state() != 0) goto out;
        BLOCK(0x8010AE74, 7);
        object_gate_byte = object_gate_2;
        chosen = UnsidedSubState::departure;
        if ((main->byte_174() & MainByte174::bit_04) != 0) goto set_chosen_sub_state;
        BLOCK(0x8010AE90, 1);
        chosen = UnsidedSubState::in_place_sequence;
    set_chosen_sub_state:
        JOIN(0x8010AE94, 3);
        self->routine_sub_state() = chosen;
        goto out;

    arrival:
        BLOCK(0x8010AEA0, 2);
        CALL(arrive_until_zone_left(self), 0x8010AEA8, 2);
        if (finished == 0) goto out;
        BLOCK(0x8010AEB0, 2);
        goto back_to_watch;

    departure:
        BLOCK(0x8010AEC0, 4);
        step = self->sequence_step();
        if (step == one) goto await_resident;
        BLOCK(0x8010AED0, 2);
        if (step == DepartureStep::publishing) goto publish;
        BLOCK(0x8010AED8, 2);
        if (step != DepartureStep::start) goto out;
        BLOCK(0x8010AEE0, 8);
        self->sequence_step() = DepartureStep::awaiting_resident;
        transfer_handshake = TransferHandshake::departing;
        if (self->cue_flag() == 0) goto out;
        BLOCK(0x8010AF00, 4);
        CALL(resident_80074590(transfer_cue_a0, 0, transfer_cue_a2), 0x8010AF10, 2);
        goto out;
    await_resident:
        BLOCK(0x8010AF18, 2);
        CALL(resident_80072E60(self), 0x8010AF20, 2);
        if (step_done == 0) goto out;
        BLOCK(0x8010AF28, 5);
        ++self->sequence_step();
        goto out;
    publish:
        BLOCK(0x8010AF3C, 5);
        if (transfer_handshake != TransferHandshake::clear) goto out;  // until another party has cleared it
        BLOCK(0x8010AF50, 14);
        publish_transfer();
        goto back_to_watch;

    in_place:
        BLOCK(0x8010AF88, 4);
        step = self->sequence_step();
        if (step == one) goto hold;
        BLOCK(0x8010AF98, 2);
        if (step == InPlaceStep::awaiting_zone_change) goto wait_for_zone_change;
        BLOCK(0x8010AFA0, 2);
        if (step != InPlaceStep::starting) goto out;
        BLOCK(0x8010AFA8, 14);
        self->sequence_step() = InPlaceStep::holding;
        self->timer() = hold_timer_start;
        CALL(resident_8004ED94(in_place_8004ED94_a0, 65), 0x8010AFE0,
             4);  // a2 still holds the 1 of the routine's start
        CALL(resident_80074590(in_place_80074590_a0, 0, in_place_80074590_a2), 0x8010AFF0, 2);
        goto out;
    hold:
        BLOCK(0x8010AFF8, 9);
        if (s16(--self->timer()) != -1) goto out;
        BLOCK(0x8010B01C, 15);
        ++self->sequence_step();
        stage_objects::set_main_actor_state_bytes(given_arrival_state);
        progress_800BF81F = 0;
        object_gate_byte = 0;
        goto out;
    wait_for_zone_change:
        BLOCK(0x8010B058, 5);
        {
            const u8 its = main->zone();
            const u8 own = self->zone();
            if (its == own) goto out;
        }
        BLOCK(0x8010B06C, 3);
        self->sequence_step() = InPlaceStep::starting;
    back_to_watch:  // the tail of every way back to the watch
        JOIN(0x8010B078, 1);
        self->routine_sub_state() = UnsidedSubState::watch;

    out:
        JOIN(0x8010B07C, 4);
        return frame.ret();
    }
}

/// a0: the actor. The same without sub-state 3: its watch always starts the departure.
Answer run_transfer_without_in_place() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MainActor> main{a2};
    constexpr Int sub_state{v1}, step{v1}, finished{v0}, step_done{v0};

    ROUTINE(0x8010B08C, 9) {
        frame.open();
        self = a0;
        sub_state = self->routine_sub_state();
        main = main_actor;
        if (sub_state == UnsidedSubState::arrival) goto arrival;
        RUN(0x8010B0B0, 0x8010B0D8, section::pass_long_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(UnsidedSubState::watch) goto watch;
        WHEN(UnsidedSubState::departure) goto departure;
        else goto out;

    watch:
        BLOCK(0x8010B0E0, 5);
        if (transfer_pending == 0) goto look_for_main_actor;
        BLOCK(0x8010B0F4, 5);
        if (!is_transfer_target()) goto out;
        BLOCK(0x8010B108, 4);
        self->routine_sub_state() = UnsidedSubState::arrival;
        self->notice_phase() = NoticePhase::asked;
        goto out;
    look_for_main_actor:
        BLOCK(0x8010B118, 4);
        if (!shares_zone_with(main)) goto out;
        BLOCK(0x8010B128, 4);
        if (main->state() != 0) goto out;
        BLOCK(0x8010B138, 4);
        object_gate_byte = object_gate_2;
        self->routine_sub_state() = UnsidedSubState::departure;
        goto out;

    arrival:
        BLOCK(0x8010B148, 2);
        CALL(arrive_until_zone_left(self), 0x8010B150, 2);
        if (finished == 0) goto out;
        BLOCK(0x8010B158, 2);
        goto back_to_watch;

    departure:
        BLOCK(0x8010B160, 4);
        step = self->sequence_step();
        if (step == DepartureStep::awaiting_resident) goto await_resident;
        BLOCK(0x8010B170, 2);
        if (step == DepartureStep::publishing) goto publish;
        BLOCK(0x8010B178, 2);
        if (step != DepartureStep::start) goto out;
        BLOCK(0x8010B180, 12);
        self->sequence_step() = DepartureStep::awaiting_resident;
        transfer_handshake = TransferHandshake::departing;
        if (self->cue_flag() == 0) goto out;
        BLOCK(0x8010B1B0, 4);
        CALL(resident_80074590(transfer_cue_a0, 0, transfer_cue_a2), 0x8010B1C0, 2);
        goto out;
    await_resident:
        BLOCK(0x8010B1C8, 2);
        CALL(resident_80072E60(self), 0x8010B1D0, 2);
        if (step_done == 0) goto out;
        BLOCK(0x8010B1D8, 5);
        ++self->sequence_step();
        goto out;
    publish:
        BLOCK(0x8010B1EC, 5);
        if (transfer_handshake != TransferHandshake::clear) goto out;  // until another party has cleared it
        BLOCK(0x8010B200, 14);
        publish_transfer();
    back_to_watch:  // the tail of both ways back to the watch
        JOIN(0x8010B238, 1);
        self->routine_sub_state() = UnsidedSubState::watch;

    out:
        JOIN(0x8010B23C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_s::transfer_actor

BODY(stage_s, func_8010ADC4, transfer_actor::run_transfer_or_in_place());
BODY(stage_s, func_8010B08C, transfer_actor::run_transfer_without_in_place());
