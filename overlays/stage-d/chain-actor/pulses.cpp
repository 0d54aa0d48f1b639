// The chain actor's main behaviour: pulses that swell each part in turn along the chain, the head's sequence of
// sway, morph, rise and attacks on the last part, and the mode that the parent's orders set.
#include "game/stage-d/chain_actor.h"

namespace stage_d::chain_actor {
namespace {

/// The run loop's cursor: the actor's address plus four times the part index, so that the part is its word +0xC0.
struct LinkCursor : Record {
    // For the first part this word is not a part but the actor's own data at +0xBC, where set-up
    // stores a unit scale. The idle case therefore tests for index 0 before it reads `previous`.
    FIELD(Ptr<ChainPart>, previous, 0xBC)
    FIELD(Ptr<ChainPart>, part, 0xC0)
};

enum SubStep : u8 { setting_up = 0, running = 1 };
// Indexes pulse_handlers. Idle, swelling, peak and shrinking form a ring, and a part's peak is the
// signal on which the next part starts. `head` stands apart: no pulse handler writes it or leaves
// it, so a last part that set-up gives it is driven by head_state instead.
enum PulseState : u8 { idle = 0, swelling = 1, peak = 2, shrinking = 3, head = 4 };
// Indexes head_handlers. Several moves just add one, so the order matters: 0 to 3 lead up to an
// attack, 4 to 6 run once per attack and 7 ends the activity. 8 is entered from the mode step, and
// 9 follows it.
enum HeadState : u8 {
    swaying = 0,
    waiting_for_pulse = 1,
    morphing = 2,
    rising = 3,
    turning = 4,
    holding = 5,
    turning_back = 6,
    closing = 7,
    withdrawing = 8,
    withdrawn = 9,
};
/// The mode, half +0x6A.
enum Mode : s16 { stopped = 0, following = 1, attacking = 2, attack_ordered = 3, stopping = 4, stop_ordered = 5 };

constexpr Table<u32> pulse_handlers{0x80109ED8}, head_handlers{0x80109EF0};
// Scales of one pulse, frame by frame: 4608, 5120 and 5632 while swelling, as 5632 is the first
// value above 5120; 6144, then 6656 cut to 6144, at the peak; 5632, 5120, 4608, 4096, then 3584
// raised to 4096, while shrinking. That makes ten frames.
constexpr s16 pulse_step_size = 512, swell_limit = 5120, peak_limit = 6144, rest_scale = 4096;
// rise_limit is 4168. Three attacks lower the head's limit by 24 each, to 4144, 4120 and 4096,
// which is the rest scale again.
constexpr s16 sway_reach = 24, rise_step = 10, rise_limit = 0x1048, shrink_step = 2, limit_drop = 24;
constexpr s16 head_turn = 24, turn_120 = 120, pulse_interval = 8, activity_end_timer = 30;
constexpr s16 plain_pulses = 2, head_wait = 5, attacks = 3, hold_time = 1;
constexpr s32 arrival_a0 = 139, stop_a0 = 37;
constexpr u8 head_flag_1 = 1;  // the end of head state 5 writes 2, the value that `two` holds
constexpr s16 attack_or_stop_order = 2;

/// Arguments of the morph start: the number of steps, and the selector of the source and target keyframes (1 for the
/// attack's morph, 3 for the closing morph, 4 for the withdraw morph).
constexpr s32 steps_4 = 4, steps_12 = 12, steps_20 = 20;
// The head's states call run_step_morph and move on when it answers other than 0. The selector_0
// morph is started as `closing` or `withdrawing` ends, and the next state to step it is
// `morphing`, in the following activity.
constexpr s32 selector_0 = 0, attack_morph = 1, selector_2 = 2, closing_morph = 3, withdraw_morph = 4;

constexpr Ref<ChainActor> self{s1};
constexpr Ref<LinkCursor> cursor{s0};
// Both must hold through the whole part loop. `two` serves as the peak pulse state, as head state
// `morphing` and as the head flag's 2, so renumbering either enum breaks tests that do not name
// it.
constexpr Int index{s3}, step_size{s5}, two{s4};

/// Sways the head's angle +0x0A about the sway centre, turning back at either end. The add and the first test run in
/// the caller's block.
Answer sway() {
    // With a centre of 1000 and a step of 24 the angle runs 1024, 1000, 976, 1000. Reaching an end
    // exactly already turns it, as 1024 is not below 1024. The clamp matters for larger steps: an
    // attack leaves turn_step at 120 or -120, and the sway still keeps within 24 of the centre.
    SECTION(0x00) {
        cursor->part()->angle_0A() = cursor->part()->angle_0A() + cursor->part()->turn_step();
        if (s32(cursor->part()->angle_0A()) < self->sway_centre() + sway_reach) goto lower;
        BLOCK(0x00, 7);
        cursor->part()->angle_0A() = self->sway_centre() + sway_reach;
        cursor->part()->turn_step() = -cursor->part()->turn_step();
        return done();
    lower:
        BLOCK(0x1C, 3);
        if (self->sway_centre() - sway_reach < s32(cursor->part()->angle_0A())) return done();
        BLOCK(0x28, 6);
        cursor->part()->angle_0A() = self->sway_centre() - sway_reach;
        cursor->part()->turn_step() = -cursor->part()->turn_step();
        return done();
    }
}

/// Starts a pulse on the part.
void start_pulse() {
    cursor->part()->pulse_step() = step_size;
    cursor->part()->pulse_limit() = swell_limit;
}

Answer main_behaviour() {
    constexpr Frame frame{48, 16, s1, ra, s5, s4, s3, s2, s0};
    constexpr Int state{v1}, m{v1}, left{v0};

    ROUTINE(0x80137198, 13) {
        frame.open();
        self = a0;
        step_size = pulse_step_size;
        if (self->activity_gate() != 0) goto dispatch;
        BLOCK(0x801371CC, 2);
        progress_800BF821 = 0;
    dispatch:
        JOIN(0x801371D4, 4);
        state = self->sub_step();
        if (state == setting_up) goto set_up;
        BLOCK(0x801371E4, 2);
        if (state == running) goto run_parts;
        BLOCK(0x801371EC, 2);
        goto mode_step;

    set_up:
        // A pulse starts at once on the first part; the last is the head, or idle in a plain chain.
        BLOCK(0x801371F4, 11);
        self->link(0)->pulse_step() = step_size;
        self->link(0)->pulse_limit() = swell_limit;
        self->link(0)->pulse_state() = swelling;
        index = 1;
        // The loop below tests at its end, so this guard is needed for a chain without middle
        // parts. With five parts the loop sets parts 1 to 3 idle and leaves part 4 to the variant
        // test; with two, 0 < 1 skips it.
        if (s32(self->part_count_copy()) - 2 < s32(index)) goto last_part;
    middle_part:
        BLOCK(0x80137220, 10);
        self->link(index)->pulse_state() = idle;
        index = index + 1;
        if (!(s32(self->part_count_copy()) - 2 < s32(index))) goto middle_part;
    last_part:
        BLOCK(0x80137248, 7);
        if (self->variant() != plain_chain) goto with_head;
        BLOCK(0x80137264, 4);
        self->link(self->part_count_copy() - 1)->pulse_state() = idle;
        v1 = plain_pulses;
        goto started;
    with_head:
        BLOCK(0x80137274, 6);
        self->link(self->part_count_copy() - 1)->pulse_state() = head;
        self->link(self->part_count_copy() - 1)->head_state() = swaying;
        v1 = head_wait;
    started:
        JOIN(0x8013728C, 8);
        // In a plain chain this is the number of further pulses that must start before a stop
        // order can take hold: two, so three with the first. In a chain with a head the arrival of
        // a pulse writes the 5 afresh.
        self->counter() = v1;
        self->mode() = following;
        self->pulses() = 1;
        // Set-up goes on to the mode step in the same call, so an order that already stands is
        // taken at once, while the parts first move in the next call.
        self->sub_step() = self->sub_step() + 1;
        goto mode_step;

    run_parts:
        BLOCK(0x801372AC, 6);
        if (self->part_count_copy() == 0) goto mode_step;
        BLOCK(0x801372B8, 3);
        index = 0;
        two = 2;
        cursor = word(self);
    next_part:
        JOIN(0x801372C4, 6);
        state = cursor->part()->pulse_state();
        if (u32(state) > head) goto scaled;
        BLOCK(0x801372DC, 6);
        JUMP(pulse_handlers[state])
        CASE(0x80137340, 3) {
            if (index == 0) goto first_part;
            BLOCK(0x8013734C, 5);
            // Parts run in order, so a peak that the previous part reached in this very frame is
            // seen here. Each part thus starts three frames after the one before it.
            if (cursor->previous()->pulse_state() != two) goto scaled;
            BLOCK(0x80137360, 8);
            start_pulse();
            cursor->part()->pulse_state() = swelling;
            goto scaled;
        first_part:
            // While the mode is odd the first part counts its interval down; when it runs out a new pulse starts,
            // unless an ordered stop takes effect instead.
            BLOCK(0x80137380, 4);
            // The odd modes are following, attack_ordered and stop_ordered. In the even ones no
            // pulse starts and the timer is not counted down here, which matters while attacking,
            // when head state `holding` counts the same frame_timer.
            if ((self->mode() & 1) == 0) goto scaled;
            BLOCK(0x80137390, 6);
            left = self->frame_timer() - 1;
            self->frame_timer() = left;
            if (u16(left) != 0) goto scaled;
            BLOCK(0x801373A8, 3);
            if (self->variant() != plain_chain) goto stop_ordered_test;
            BLOCK(0x801373B4, 3);
            // A plain chain spends its counter first, 2 and then 1, and heeds a stop order only at
            // 0. A chain with a head skips this, because there the counter belongs to the head's
            // states.
            if (self->counter() == 0) goto stop_ordered_test;
            BLOCK(0x801373C0, 4);
            self->counter() = self->counter() - 1;
            goto new_pulse;
        stop_ordered_test:
            BLOCK(0x801373D0, 4);
            if (self->mode() != stop_ordered) goto new_pulse;
            BLOCK(0x801373E0, 4);
            self->mode() = stopping;
            goto scaled;
        new_pulse:
            BLOCK(0x801373F0, 12);
            start_pulse();
            // Counts the pulses that have started and not yet left the part before the last;
            // set-up has counted the first.
            self->pulses() = self->pulses() + 1;
            cursor->part()->pulse_state() = swelling;
            goto scaled;
        }
        CASE(0x80137420, 12) {
            cursor->part()->scale_x() = cursor->part()->scale_x() + cursor->part()->pulse_step();
            if (!(s32(cursor->part()->pulse_limit()) < s32(u16(cursor->part()->scale_x())))) goto scaled;
            BLOCK(0x80137450, 11);
            cursor->part()->pulse_limit() = peak_limit;
            cursor->part()->pulse_state() = two;
            goto scaled;
        }
        CASE(0x8013747C, 14) {
            cursor->part()->scale_x() = cursor->part()->scale_x() + cursor->part()->pulse_step();
            if (!(s32(cursor->part()->pulse_limit()) < s32(u16(cursor->part()->scale_x())))) goto scaled;
            BLOCK(0x801374B4, 17);
            cursor->part()->scale_x() = cursor->part()->pulse_limit();
            cursor->part()->pulse_step() = 0 - step_size;
            cursor->part()->pulse_state() = shrinking;
            // A head's part never has pulse state `peak`, so this is the last part of a plain
            // chain: it emits once per pulse, whereas a head emits once per attack.
            if (index != s32(self->part_count_copy()) - 1) goto scaled;
            BLOCK(0x801374F8, 2);
            CALL(run_emit(self), 0x80137500, 2);
            goto scaled;
        }
        CASE(0x80137508, 10) {
            cursor->part()->scale_x() = cursor->part()->scale_x() + cursor->part()->pulse_step();
            if (u32(u16(cursor->part()->scale_x())) >= u32(rest_scale)) goto scaled;
            BLOCK(0x80137530, 8);
            cursor->part()->scale_x() = rest_scale;
            cursor->part()->pulse_step() = 0;
            cursor->part()->pulse_state() = idle;
            if (index != 0) goto later_part;
            BLOCK(0x80137550, 3);
            // The interval starts when the first part is back at rest. Ten frames of pulse and
            // eight of waiting put 18 frames between two starts.
            self->frame_timer() = pulse_interval;
            goto scaled;
        later_part:
            BLOCK(0x8013755C, 3);
            // The count is lowered when a pulse leaves the part before, which happens ahead of the
            // last part's own return to rest, so 0 here means that no pulse follows. The mode is
            // not asked: a plain chain with none left ends its activity whatever the mode.
            if (self->pulses() != 0) goto next_to_last_test;
            BLOCK(0x80137568, 4);
            if (index != s32(self->part_count_copy()) - 1) goto next_to_last_test;
            // The last pulse has passed the last part of a plain chain.
            BLOCK(0x80137578, 6);
            self->sub_state_05() = 0;
            self->sub_step() = 0;
            self->mode() = stopped;
            self->frame_timer() = activity_end_timer;
            goto scaled;
        next_to_last_test:
            BLOCK(0x80137590, 4);
            // The count is taken one part early because a head, as last part, never shrinks
            // through this case. In mode `stopping` the last pulse to leave also sets `stopped`,
            // the value that head state `withdrawn` waits for.
            if (index != s32(self->part_count_copy()) - 2) goto scaled;
            BLOCK(0x801375A0, 7);
            left = self->pulses() - 1;
            self->pulses() = left;
            if (self->mode() != stopping) goto scaled;
            BLOCK(0x801375BC, 2);
            if (u16(left) != 0) goto scaled;
            BLOCK(0x801375C4, 5);
            self->mode() = stopped;
            goto scaled;
        }
        CASE(0x801375D8, 6) {
            state = cursor->part()->head_state();
            if (u32(state) > withdrawn) goto scaled;
            BLOCK(0x801375F0, 8);
            JUMP(head_handlers[state])
            CASE(0x80137610, 12) {
                RUN(0x80137640, 0x80137668, sway());
                goto arrival_check;
            }
            ALSO(0x80137680);
            CASE(0x801376E4, 6) {
                // A counter of 5 allows four morph steps; the fifth frame finds 0 and returns to
                // swaying, and the next pulse resumes without a new morph start. Coming from
                // `rising`, the counter is already 0 and drops to -1, so this exit is not taken
                // then.
                left = self->counter() - 1;
                self->counter() = left;
                if (u16(left) == 0) goto back_to_sway;
                BLOCK(0x801376FC, 3);
                CALL(run_step_morph(self), 0x80137708, 3);
                if (v0 == 0) goto scaled;
                BLOCK(0x80137714, 10);
                cursor->part()->head_state() = cursor->part()->head_state() + 1;
                self->head_scale_limit() = rise_limit;
                cursor->part()->turn_step() = head_turn;
                goto scaled;
            back_to_sway:
                BLOCK(0x8013773C, 4);
                cursor->part()->head_state() = swaying;
                goto scaled;
            }
            CASE(0x8013774C, 12) {
                RUN(0x8013777C, 0x801377A4, sway());
                JOIN(0x801377BC, 6);
                left = self->counter() - 1;
                self->counter() = left;
                if (u16(left) != 0) goto rise;
                BLOCK(0x801377D4, 4);
                cursor->part()->head_state() = two;
                goto scaled;
            rise:
                BLOCK(0x801377E4, 9);
                cursor->part()->scale_x() = cursor->part()->scale_x() + rise_step;
                // From 4096 the eighth step gives 4176, which is cut to 4168. An attack order has
                // to wait until the head has this size.
                if (s32(u16(cursor->part()->scale_x())) < self->head_scale_limit()) goto scaled;
                BLOCK(0x80137808, 5);
                cursor->part()->scale_x() = self->head_scale_limit();
                if (self->mode() != attack_ordered) goto scaled;
                // The first attack.
                BLOCK(0x8013781C, 4);
                CALL(run_start_morph(self, steps_20, attack_morph), 0x8013782C, 4);
                self->mode() = attacking;
                // Each attack lowers the counter as it starts, so it reads 2, 1 and 0 during the
                // three, and the 0 sends `turning_back` on to the closing morph.
                self->counter() = attacks;
                CALL(run_emit(self), 0x8013783C, 11);
                self->head_flag() = 0;
                self->counter() = self->counter() - 1;
                // The angle returns to the centre, but turn_step keeps the sign that the sway
                // left, and that sign decides to which side the head turns.
                cursor->part()->angle_0A() = self->sway_centre();
                cursor->part()->head_state() = cursor->part()->head_state() + 1;
                goto scaled;
            }
            CASE(0x80137868, 15) {
                cursor->part()->angle_0A() = cursor->part()->angle_0A() + cursor->part()->turn_step();
                cursor->part()->angle_0C() = cursor->part()->angle_0C() + cursor->part()->turn_step();
                CALL(run_step_morph(self), 0x801378A4, 2);
                if (v0 == 0) goto scaled;
                BLOCK(0x801378AC, 3);
                CALL(run_start_morph(self, steps_4, selector_2), 0x801378B8, 14);
                self->frame_timer() = hold_time;
                self->head_flag() = head_flag_1;
                cursor->part()->head_state() = cursor->part()->head_state() + 1;
                self->head_scale_limit() = self->head_scale_limit() - limit_drop;
                // The side is kept and the step raised from 24 to 120; a step of 0 stays 0. For
                // the first attack the morph lengths match this: 20 steps of 24 and 4 steps of 120
                // both make 480. Later attacks turn with the 120 from the start.
                if (cursor->part()->turn_step() > 0) goto positive_turn;
                BLOCK(0x801378F0, 2);
                if (cursor->part()->turn_step() >= 0) goto scaled;
                BLOCK(0x801378F8, 4);
                cursor->part()->turn_step() = -turn_120;
                goto scaled;
            positive_turn:
                BLOCK(0x80137908, 6);
                cursor->part()->turn_step() = turn_120;
                goto scaled;
            }
            CASE(0x80137920, 7) {
                left = self->frame_timer() - 1;
                self->frame_timer() = left;
                if (u16(left) != 0) goto scaled;
                BLOCK(0x8013793C, 8);
                cursor->part()->head_state() = cursor->part()->head_state() + 1;
                self->head_flag() = two;
                goto scaled;
            }
            CASE(0x8013795C, 22) {
                cursor->part()->angle_0A() = cursor->part()->angle_0A() - cursor->part()->turn_step();
                cursor->part()->angle_0C() = cursor->part()->angle_0C() - cursor->part()->turn_step();
                cursor->part()->scale_x() = cursor->part()->scale_x() - shrink_step;
                if (self->head_scale_limit() < s32(u16(cursor->part()->scale_x()))) goto shrunk;
                BLOCK(0x801379B4, 5);
                cursor->part()->scale_x() = self->head_scale_limit();
            shrunk:
                JOIN(0x801379C8, 4);
                CALL(run_step_morph(self), 0x801379D8, 2);
                if (v0 == 0) goto scaled;
                BLOCK(0x801379E0, 4);
                if (self->counter() == 0) goto no_attack_left;
                // A further attack.
                BLOCK(0x801379F0, 3);
                CALL(run_start_morph(self, steps_20, attack_morph), 0x801379FC, 2);
                CALL(run_emit(self), 0x80137A04, 8);
                self->head_flag() = 0;
                self->counter() = self->counter() - 1;
                cursor->part()->head_state() = turning;
                goto scaled;
            no_attack_left:
                BLOCK(0x80137A24, 3);
                a1 = steps_20;
                // The shared tail adds one to the state, which gives `closing` from here and
                // `withdrawn` from `withdrawing`.
                a2 = closing_morph;
                goto start_next_morph;
            }
            CASE(0x80137A30, 2) {
                CALL(run_step_morph(self), 0x80137A38, 2);
                if (v0 == 0) goto scaled;
                BLOCK(0x80137A40, 3);
                CALL(run_start_morph(self, steps_12, selector_0), 0x80137A4C, 2);
                goto end_of_activity;
            }
            CASE(0x80137A54, 2) {
                CALL(run_step_morph(self), 0x80137A5C, 2);
                if (v0 == 0) goto scaled;
                BLOCK(0x80137A64, 2);
                a1 = steps_12;
                a2 = selector_0;
            start_next_morph:
                JOIN(0x80137A6C, 2);
                CALL(run_start_morph(self, a1, a2), 0x80137A74, 7);
                cursor->part()->head_state() = cursor->part()->head_state() + 1;
                goto scaled;
            }
            CASE(0x80137A90, 4) {
                if (self->mode() != stopped) goto scaled;
                BLOCK(0x80137AA0, 2);
                progress_800BF821 = 0;
            end_of_activity:
                JOIN(0x80137AA8, 6);
                self->sub_state_05() = 0;
                self->sub_step() = 0;
                self->frame_timer() = activity_end_timer;
                goto scaled;
            }
            END_JUMP
        }
        END_JUMP

    arrival_check:
        // A pulse has reached the part before the head.
        JOIN(0x80137680, 5);
        // A peak can be seen for two frames, so one pulse takes the head through both `swaying`
        // and `waiting_for_pulse`, which share this test.
        if (cursor->previous()->pulse_state() != two) goto scaled;
        BLOCK(0x80137694, 4);
        if (self->activity_gate() == 0) goto arrived;
        BLOCK(0x801376A4, 7);
        CALL(resident_80074590(arrival_a0, 0, 0), 0x801376C0);
    arrived:
        BLOCK(0x801376C0, 9);
        cursor->part()->head_state() = cursor->part()->head_state() + 1;
        self->counter() = head_wait;
        goto scaled;

    scaled:
        BLOCK(0x801372F4, 15);
        cursor->part()->scale_y() = cursor->part()->scale_x();
        cursor->part()->scale_z() = cursor->part()->scale_x();
        index = index + 1;
        // Four bytes are one link word, so `part` and `previous` move on together with index.
        cursor = cursor + 4;
        if (s32(index) < s32(self->part_count_copy())) goto next_part;
        BLOCK(0x80137330, 4);
        goto mode_step;

    mode_step:
        // While it follows, the parent's order becomes the mode.
        BLOCK(0x80137AC0, 5);
        // Once an order has changed the mode, the parent's record is not read again until set-up
        // writes `following` anew.
        if (self->mode() != following) goto back;
        BLOCK(0x80137AD4, 8);
        m = u16(self->parent_record()->order());
        self->mode() = m;
        // Order 2 becomes 3 or 5, both odd, so pulses go on until the head is ready or the plain
        // chain's counter is spent. Another value stands as the mode itself: 0 leaves a plain
        // chain stopped, starting no pulse while those under way run out.
        if (s16(m) != attack_or_stop_order) goto other_order;
        BLOCK(0x80137AF4, 3);
        if (self->variant() == plain_chain) goto stop;
        BLOCK(0x80137B00, 4);
        self->mode() = attack_ordered;
        goto back;
    stop:
        BLOCK(0x80137B10, 14);
        self->mode() = stop_ordered;
        if (self->parent_record()->half_78() != 0) goto after_8004ED94;
        BLOCK(0x80137B48, 5);
        CALL(resident_8004ED94(stop_a0, 65), 0x80137B5C);
    after_8004ED94:
        BLOCK(0x80137B5C, 4);
        if (self->counter() != 0) goto back;
        BLOCK(0x80137B6C, 4);
        self->mode() = stopping;
        goto back;
    other_order:
        BLOCK(0x80137B7C, 3);
        if (self->variant() == plain_chain) goto back;
        BLOCK(0x80137B88, 3);
        if (m != 0) goto back;
        // A head withdraws.
        BLOCK(0x80137B94, 12);
        // An even mode, so the first part starts no more pulses while the head withdraws.
        self->mode() = stopping;
        self->link(self->part_count_copy() - 1)->head_state() = withdrawing;
        CALL(run_start_morph(self, steps_12, withdraw_morph), 0x80137BC4);
    back:
        BLOCK(0x80137BC4, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::chain_actor

BODY(stage_d, func_80137198, stage_d::chain_actor::main_behaviour());
