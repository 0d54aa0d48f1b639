// The thirteen-part prop's staged sequence: it answers a request by moving one part's +2 down, then follows the
// sequence progress through six steps, lowering a value in four parts, raising a value in four others and shaking in
// four growing stages, until it is dormant.
#include "game/stage-z/routines.h"
#include "overlays/stage-z/props/props.h"

namespace stage_z_props {
namespace {

// Each run does one small piece of work and keeps its place in the prop: state picks waiting or
// sequence, sub_state picks the step, and part_index, timer and shake_mask carry over between
// runs. The steps advance through sequence_progress_byte, which is both read as a cue (1, 6, 14,
// then 21 or more) and written to report finished work. The sequence paths meet at the shake test,
// and every path ends in the same closing calls. The part links must already be filled by the
// thirteen-part set-up, since they are followed without a test.
enum SequenceState : u8 { waiting_for_request, in_sequence };
constexpr Table<u32> sequence_steps{0x80109ED0};
constexpr u32 step_count = 6;

// ---- answering the request ----

constexpr u32 request = 0x40, answered = 0x80;  // bits of progress_800BF850
constexpr s16 move_stop = -96, move_step = 4;
constexpr int request_call = 147, request_call_second = 20, stop_call = 145, stop_call_second = 33;
constexpr int moved_part_4 = 4, moved_part_5 = 5;

// Clears 0x40 and sets 0x80 in one write and keeps the other bits, so 0x41 becomes 0x81.
void answer_request() { progress_800BF850 = (progress_800BF850 & ~request) | answered; }

// ---- the sequence ----

constexpr int lowered_group = 8, raised_group = 4, group_size = 4;
constexpr u16 lowering_step = 60;
constexpr s16 lowered_half_0C = 2296, raised_value = 56, raising_step = 9;
constexpr Table<s16> finished_part_ids{
    0x8013F34C};  // handed to resident_80051B04 for part i once part 8 + i is finished
constexpr s32 set_part_argument = 12;

constexpr u8 progress_begun = 1, progress_raise = 6, progress_raised = 7, progress_shake = 14, progress_end = 21;
constexpr s16 first_amplitude = 170, amplitude_step = 170, first_mask = 63, last_mask = 3;
constexpr u16 stage_frames = 128;

constexpr Ref<Prop> self{s0};

Answer run_staged_sequence_body() {
    constexpr Frame frame{40, 16, s0, ra, s3, s2, s1};
    // Names given the same register share storage: state, step, index, moved_half_02 and mask are
    // all v1, and n, moved and timer_value are all v0. Setting one destroys the others.
    constexpr Int state{v1}, step{v1}, flags_base{s2}, stop{s3}, n{v0}, index{v1};
    // each read once and used again after the test
    constexpr Var<s16> moved_half_02{v1}, timer_value{v0}, mask{v1};
    constexpr Cursor<PartLink> moved_link{s1};
    constexpr Ref<Part> part_i{a0};
    constexpr Ref<Part> moved{v0};

    ROUTINE(0x8012F8E8, 11) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == waiting_for_request) goto wait_for_request;
        BLOCK(0x8012F914, 2);
        if (state == in_sequence) goto sequence;
        BLOCK(0x8012F91C, 2);
        goto finish;

    wait_for_request:
        BLOCK(0x8012F924, 7);
        flags_base = progress_flags;
        if (!(progress_800BF850 & request)) goto finish;
        BLOCK(0x8012F940, 3);
        CALL(resident_80074590(request_call, request_call_second, 0), 0x8012F94C, 8);
        // Shifted values 0, 1 and 2 give 2, 3 and 4 and move a part; 3 gives 5, which starts the
        // sequence. The set-up uses the same sum to place parts 4 to 7.
        n = (progress_800BF9C4 >> 4) + 2;
        if (s32(n) >= 5) {
            BLOCK(0x8012F96C, 10);
            answer_request();
            self->sub_state() = 0;
            ++self->state();
            goto finish;
        }
        BLOCK(0x8012F994, 2);
        // The link is the prop's address plus four bytes per part. Part 5 is taken for n = 3,
        // otherwise part 4; n must be tested before moved is loaded, as both are v0.
        moved_link = word(self) + 4 * moved_part_4;
        if (n == 3) {
            BLOCK(0x8012F99C, 1);
            moved_link = word(self) + 4 * moved_part_5;
        }
        JOIN(0x8012F9A0, 8);
        stop = move_stop;
        moved = moved_link->part();
        moved_half_02 = moved->half_02();
        if (moved_half_02 == move_stop) goto finish;
        BLOCK(0x8012F9C0, 6);
        // From 56 this takes 38 runs to reach -96. A value of -94 would step to -98, fail the test
        // as well, and be set to exactly -96 below.
        if ((moved->half_02() = moved_half_02 - move_step) >= move_stop + 1) goto finish;
        BLOCK(0x8012F9D8, 3);
        CALL(resident_80074590(stop_call, stop_call_second, 0), 0x8012F9E4, 9);
        // The part is reached again through moved_link in s1, because moved lives in v0, which the
        // call may overwrite.
        moved_link->part()->half_02() = stop;
        answer_request();
        goto finish;

    sequence:
        BLOCK(0x8012FA08, 5);
        step = self->sub_state();
        // Keeps the index inside the six-entry table. A larger sub_state skips the jump but still
        // reaches the shake test.
        if (word(step) >= step_count) goto shake_test;
        BLOCK(0x8012FA1C, 7);
        JUMP(sequence_steps[step])
        CASE(0x8012FA38, 5) {
            if (sequence_progress_byte == progress_begun) {
                BLOCK(0x8012FA4C, 3);
                self->part_index() = 0;
                ++self->sub_state();
            }
        }
        CASE(0x8012FA58, 16) {
            {
                const s16 i = self->part_index();
                // One part is lowered at a time. From the set-up's 4096, 30 runs of 60 reach 2296,
                // which fails the test and finishes the part.
                if ((self->part(lowered_group + i)->half_0C() -= lowering_step) >= lowered_half_0C + 1) goto shake_test;
            }
            BLOCK(0x8012FA98, 12);
            {
                const s16 i = self->part_index();
                part_i = self->part(i);
                a2 = finished_part_ids[i];
            }
            CALL(resident_80051B04(part_i, set_part_argument, a2), 0x8012FAC8, 17);
            // Written after the call, so the part rests at exactly 2296 even if the last step went
            // past it.
            self->part(lowered_group + self->part_index())->half_0C() = lowered_half_0C;
            if (++self->part_index() >= group_size) {
                BLOCK(0x8012FB0C, 4);
                ++self->sub_state();
            }
            JOIN(0x8012FB1C, 5);
            // Reports the parts finished plus one: 2 after the first, 5 after the fourth. The next
            // step waits for 6, which this routine does not write here.
            sequence_progress_byte = self->part_index_low() + 1;
        }
        CASE(0x8012FB30, 5) {
            if (sequence_progress_byte != progress_raise) goto shake_test;
            BLOCK(0x8012FB44, 1);
            index = 0;
            do {
                JOIN(0x8012FB48, 10);
                self->part(raised_group + index)->half_02() += raising_step;
                index = index + 1;
            } while (index < group_size);
            BLOCK(0x8012FB70, 7);
            // Part 4 alone decides when the rise ends; the other three are then set to 56 with it,
            // wherever they stand. From -96, 17 runs bring part 4 to 57, which the loop below
            // brings back to 56.
            if (self->part(raised_group)->half_02() < raised_value) goto shake_test;
            BLOCK(0x8012FB8C, 2);
            index = 0;
            do {
                JOIN(0x8012FB94, 7);
                self->part(raised_group + index)->half_02() = raised_value;
                index = index + 1;
            } while (index < group_size);
            BLOCK(0x8012FBB0, 4);
            sequence_progress_byte = progress_raised;
            ++self->sub_state();
        }
        CASE(0x8012FBC0, 5) {
            if (sequence_progress_byte != progress_shake) goto shake_test;
            BLOCK(0x8012FBD4, 2);
            CALL(request_record_1549(self), 0x8012FBDC, 11);
            {
                const u8 was = self->sub_state();
                // A mask other than 0 turns the shaking on, so it starts in this same run. The
                // zero timer makes the next run move straight on to the first longer stage.
                self->shake_mask() = first_mask;
                self->shake_phase() = 0;
                self->shake_amplitude() = first_amplitude;
                self->half_42() = 0;
                self->timer() = 0;
                self->sub_state() = was + 1;
            }
        }
        CASE(0x8012FC08, 4) {
            timer_value = self->timer();
            if (timer_value != 0) {
                BLOCK(0x8012FC18, 2);
                self->timer() = timer_value - 1;
                goto shake_test;
            }
            BLOCK(0x8012FC20, 7);
            mask = self->shake_mask();
            // Mask 3 with its timer run out ends the stages. The mask is left at 3, so the shaking
            // goes on through the last step.
            if (mask == last_mask) {
                BLOCK(0x8012FC3C, 1);
                JOIN(0x8012FC40, 4);
                ++self->sub_state();
                goto shake_test;
            }
            BLOCK(0x8012FC50, 13);
            // The mask goes 63, 31, 15, 7, 3 while the amplitude goes 170, 340, 510, 680, 850.
            // Each of the four later stages lasts 129 runs: this one and 128 that count down.
            // Counting from 14, the progress reaches 18 with mask 3, and from 18 on shake_prop
            // skips its three record calls.
            self->timer() = stage_frames;
            self->shake_mask() = mask >> 1;
            self->shake_amplitude() += amplitude_step;
            ++sequence_progress_byte;
        }
        CASE(0x8012FC84, 6) {
            if (sequence_progress_byte >= progress_end) {
                BLOCK(0x8012FC9C, 1);
                self->lifecycle_byte() = PropLife::dormant;
            }
        }
        END_JUMP

    shake_test:
        JOIN(0x8012FCA0, 4);
        // The mask doubles as the on switch, which is why the set-up must leave it at 0.
        if (self->shake_mask() != 0) {
            BLOCK(0x8012FCB0, 2);
            CALL(shake_prop(self), 0x8012FCB8);
        }
    finish:
        BLOCK(0x8012FCB8, 2);
        // Reached from every state and step, including the run that goes dormant and a state that
        // is neither of the two known ones.
        CALL(resident_800517F8(self), 0x8012FCC0, 9);
        return frame.ret(set_shown_flag(self));
    }
}

}  // namespace
}  // namespace stage_z_props

BODY(stage_z, func_8012F8E8, stage_z_props::run_staged_sequence_body());
