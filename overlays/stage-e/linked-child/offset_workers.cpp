// The child's offset worker, its rise and the shake that ends both.
#include "overlays/stage-e/linked-child/linked_child.h"

namespace stage_e_linked_child {
namespace {

// The address under which rise_worker_body, further down, is registered.
constexpr Routine rise_worker{0x8012757C};

/// Values of LinkedChild::sub_state.
struct Offset {
    // Following leads to rising when P is 0, or to shaking when the offset passes 0 under P. Both
    // of those end in waiting, which leads back to following.
    enum : u8 { following, rising, shaking, waiting };
};
/// Of LinkedChild::step in the rise.
struct Rise {
    // The order matters: rising reaches above_zero by adding 1 to the step.
    enum : u8 { step_0, rising, above_zero, shaking };
};

// The speed grows 4, 8, 12 and so on, reaches 32 on the eighth frame and is held there. From an
// offset of -100 the sums are -96, -88, -76, -60, -40, -16 and 12, so the seventh frame passes 0.
constexpr s16 rise_acceleration = 4, fastest_rise = 32;
constexpr s32 request_id = 0x83;
/// The request counter that each request flag needs, at least, before the id-0x83 request.
constexpr s16 counter_for_request_1 = 31, counter_for_request_2 = 15;
/// The parent's +0x4A at which the request counter counts: 4096 and more.
constexpr s32 counting_shift = 10, counting_from = 4;

// Each shake raises the flag at its start, and the code that sees shake_step return true lowers it
// again.
void raise_shake_flag() { record_800E8008->shake_flag() = 1; }

/// One frame of the shake: jitters the linked record by the low two bits of the scratchpad counter 0x1F80017C. True
/// when the count it stores has run out.
bool shake_step(Ptr<LinkedChild> child) {
    const u16 count = scratchpad_counter;
    // The low two bits 0, 1, 2 and 3 give a jitter of -24, -12, 0 and 12.
    child->linked_record()->shake_jitter() = s16(((count & 3) - 2) * 12);
    // The countdown has to be loaded before the first call. From 8 the eighth call returns true;
    // from 0 the count would go to -1 and miss the test for 0.
    const s16 left = s16(child->shake_countdown() - 1);
    child->shake_countdown() = left;
    return left == 0;
}

/// Moves the offset by the parent's +0x4A (P): minus P >> 9 while the parent's +0x46 is nonzero, plus P >> 9 or P >> 8
/// otherwise, and a shake when it rises through 0. Then turns the request flag into a call at intervals.
Answer offset_worker() {
    // The sub-state picks how the offset moves on this frame, and every path then meets at the
    // tail, which handles the request flag that the sub-state may have set.
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<LinkedChild> self{s0};
    constexpr Ref<ChildParent> parent{s1};
    constexpr Int sub_state{v1}, half_4A{v0}, request_flag{v1}, step{v1};

    ROUTINE(0x801276E4, 10) {
        frame.open();
        self = a0;
        a0 = 1;
        parent = self->parent();
        sub_state = self->sub_state();
        RUN(0x8012770C, 0x80127734, section::pass_short_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(Offset::following) {
            BLOCK(0x8012773C, 5);
            if ((half_4A = parent->half_4A()) != 0) goto p_nonzero;
            BLOCK(0x80127750, 4);
            // With P at 0, an offset below -767 stays where it is, while one from -767 up starts
            // the rise. So -800 rests and -700 rises, beginning on the next frame.
            if (self->offset() < limit_minus_767) goto tail;
            BLOCK(0x80127760, 5);
            self->sub_state() = Offset::rising;
            self->step() = Rise::step_0;
            goto tail;
        p_nonzero:
            BLOCK(0x80127774, 3);
            if (parent->byte_46() == 0) goto byte_46_zero;
            BLOCK(0x80127780, 6);
            {
                // With P at 4096 the offset loses 8 a frame. From -1020 the result is -1028, which
                // is clamped to -1024. A clamped frame sets no request flag, so a child held at
                // the bottom makes no requests.
                const s16 subtracted = s16(self->offset() - (half_4A >> 9));
                self->offset() = subtracted;
                if (subtracted >= lowest_offset) goto not_clamped;
            }
            BLOCK(0x80127798, 3);
            self->offset() = lowest_offset;
            goto tail;
        not_clamped:
            BLOCK(0x801277A4, 3);
            self->request_flag() = Request::request_1;
            goto tail;
        byte_46_zero:
            BLOCK(0x801277B0, 9);
            // From -767 up the offset gains P >> 8, twice the rate below it: 16 a frame against 8
            // for a P of 4096.
            if (self->offset() < limit_minus_767) goto below_minus_767;
            BLOCK(0x801277D4, 2);
            {
                const s16 added = s16(self->offset() + (half_4A >> 8));
                self->offset() = added;
                // A sum of exactly 0 stays in following. One above 0 is cut back to 0 and starts
                // the shake: -10 plus 16 gives 6, so the offset becomes 0. The step is zeroed
                // because the shake uses it to tell its first frame.
                if (added <= 0) goto request_1;
            }
            BLOCK(0x801277DC, 2);
            self->offset() = 0;
            self->sub_state() = Offset::shaking;
            self->step() = 0;
            goto request_1;
        below_minus_767:
            BLOCK(0x801277E4, 5);
            // This needs no test against 0: P >> 9 is at most 63 for a 16-bit P, so a sum from
            // below -767 stays negative.
            self->offset() = s16(self->offset() + (half_4A >> 9));
        request_1:
            JOIN(0x801277F8, 2);
            self->request_flag() = Request::request_1;
            goto tail;
        }
        WHEN(Offset::rising) {
            BLOCK(0x80127800, 3);
            CALL(rise_worker(self, parent), 0x8012780C, 2);
            // The answer 1 covers a finished rise with its shake as well as a rise with nothing to
            // do; both go to waiting.
            if (v0 == 0) goto tail;
            BLOCK(0x80127814, 4);
            self->sub_state() = Offset::waiting;
            goto tail;
        }
        WHEN(Offset::shaking) {
            BLOCK(0x80127824, 2);
            step = self->step();
            if (step == 1) goto shake;
            BLOCK(0x8012782C, 2);
            if (step != 0) goto tail;
            BLOCK(0x80127834, 9);
            self->shake_countdown() = shake_frames;
            // Step 1 keeps the start from being repeated. The first jitter follows on this same
            // frame, so the start frame counts as one of the eight.
            self->step() = 1;
            self->request_flag() = Request::request_2;
            raise_shake_flag();
            // A nonzero byte here drops the resident call alone; the shake itself still runs.
            if (progress_800BF80F != 0) goto shake;
            BLOCK(0x80127858, 4);
            CALL(resident_80074590(shake_id, 0, 0), 0x80127868);
        shake:
            BLOCK(0x80127868, 17);
            if (!shake_step(self)) goto tail;
            BLOCK(0x801278AC, 3);
            record_800E8008->shake_flag() = 0;
            self->sub_state() = Offset::waiting;
            goto tail;
        }
        WHEN(Offset::waiting) {
            BLOCK(0x801278B8, 1);
            JOIN(0x801278BC, 2);
            if (parent->half_4A() == 0) goto tail;
            BLOCK(0x801278C4, 2);
            // Leaving the wait takes a nonzero P and a +0x46 of exactly 1. A value of 2, though
            // nonzero, keeps the child waiting.
            if (parent->byte_46() != byte_46_ending_wait) goto tail;
            BLOCK(0x801278CC, 4);
            self->sub_state() = Offset::following;
            self->step() = 0;
        }
    tail:
        JOIN(0x801278DC, 4);
        if ((request_flag = self->request_flag()) != Request::request_1) goto request_2_test;
        BLOCK(0x801278EC, 1);
        JOIN(0x801278F0, 1);
        JOIN(0x801278F4, 4);
        // The test comes before this frame's count. With request_1 set each frame and P at 4096 or
        // more, the first request comes on the 32nd frame from a zero counter. The counter then
        // restarts at 0 and is counted to 1 on the same frame, so later requests are 31 frames
        // apart.
        if (self->request_counter() < counter_for_request_1) goto counted;
        BLOCK(0x80127904, 5);
        goto id_0x83_request;
    request_2_test:
        BLOCK(0x80127918, 2);
        if (request_flag != Request::request_2) goto counted;
        BLOCK(0x80127920, 5);
        if (self->request_counter() < counter_for_request_2) goto counted;
    id_0x83_request:
        BLOCK(0x80127934, 5);
        a0 = request_id;
        // When the byte suppresses the call, the counter restarts all the same, so the interval
        // begins anew.
        if (progress_800BF80F != 0) goto counter_restart;
        BLOCK(0x80127948, 3);
        CALL(resident_80074590(request_id, 0, 0), 0x80127954);
    counter_restart:
        BLOCK(0x80127954, 1);
        self->request_counter() = 0;
    counted:
        JOIN(0x80127958, 4);
        if (self->request_flag() == Request::none) goto finish;
        BLOCK(0x80127968, 7);
        // A P of 4095 shifts to 3 and is not counted; 4096 shifts to 4 and is.
        if ((parent->half_4A() >> counting_shift) < counting_from) goto counted_on;
        BLOCK(0x80127984, 4);
        self->request_counter() = s16(self->request_counter() + 1);
    counted_on:
        JOIN(0x80127994, 1);
        // The flag lasts for one pass of the tail, so a sub-state has to set it again on each
        // frame that should count.
        self->request_flag() = Request::none;
    finish:
        JOIN(0x80127998, 5);
        return frame.ret();
    }
}

/// (child, parent): the rise, faster each frame, and the shake after it. 1 once both are over, or when nothing is
/// to be done.
Answer rise_worker_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LinkedChild> self{s0};
    constexpr Int step{v1}, offset_now{v0};

    ROUTINE(0x8012757C, 8) {
        frame.open();
        self = a0;
        step = self->step();
        RUN(0x8012759C, 0x801275C4, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(Rise::step_0) {
            BLOCK(0x801275CC, 4);
            offset_now = self->offset();
            // An offset of 0 or -1024 answers 1 at once, with no rise and no shake. Otherwise the
            // speed is cleared and the first rising step runs in this same call.
            if (offset_now == 0) goto over;
            BLOCK(0x801275DC, 2);
            if (offset_now == lowest_offset) goto over;
            BLOCK(0x801275E4, 2);
            self->step() = Rise::rising;
            self->rise_speed() = 0;
            goto rise_step;
        }
        WHEN(Rise::rising) {
        rise_step:
            JOIN(0x801275EC, 9);
            {
                const s16 speed = s16(self->rise_speed() + rise_acceleration);
                self->rise_speed() = speed;
                if (speed <= fastest_rise) goto speed_held;
            }
            BLOCK(0x80127610, 1);
            self->rise_speed() = fastest_rise;
        speed_held:
            JOIN(0x80127614, 8);
            {
                const s16 offset = self->offset();
                const s16 risen_to = s16(offset + self->rise_speed());
                self->offset() = risen_to;
                // Landing exactly on 0 keeps the rise going for another frame, whose speed then
                // carries it above 0. Passing 0 sets the offset to 0 and moves the step on, and
                // the shake starts on the next call.
                if (risen_to <= 0) goto at_or_below_0;
            }
            BLOCK(0x80127634, 5);
            self->offset() = 0;
            self->step() = u8(self->step() + 1);
            goto not_over;
        at_or_below_0:
            BLOCK(0x80127648, 2);
            self->request_flag() = Request::request_2;
            goto not_over;
        }
        WHEN(Rise::above_zero) {
            BLOCK(0x80127650, 8);
            // The step is moved first, so later calls go straight to the shake, while this call
            // runs on into its first frame.
            self->step() = Rise::shaking;
            self->shake_countdown() = shake_frames;
            raise_shake_flag();
            if (progress_800BF80F != 0) goto shake;
            BLOCK(0x80127670, 4);
            CALL(resident_80074590(shake_id, 0, 0), 0x80127680);
            goto shake;
        }
        WHEN(Rise::shaking) {
        shake:
            BLOCK(0x80127680, 17);
            if (!shake_step(self)) goto not_over;
            BLOCK(0x801276C4, 1);
            record_800E8008->shake_flag() = 0;
            goto over;
        }
        else goto not_over;
    over:
        JOIN(0x801276C8, 2);
        v0 = 1;
        goto finish;
    not_over:
        BLOCK(0x801276D0, 1);
        v0 = 0;
    finish:
        JOIN(0x801276D4, 4);
        return frame.ret();
    }
}

/// The shake on its own, for a record with the child's shake fields. 1 on the frame that it ends.
Answer shake_alone() {
    // Uses step 0 to start and step 1 to shake, and answers 0 for other steps. The step is still 1
    // when the shake ends, so it has to be set back to 0 before another shake can start.
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LinkedChild> self{s0};
    constexpr Int step{v1};

    ROUTINE(0x80127DC4, 8) {
        frame.open();
        self = a0;
        if ((step = self->step()) == 1) goto shake;
        BLOCK(0x80127DE4, 2);
        if (step == 0) goto start;
        BLOCK(0x80127DEC, 2);
        goto not_over;
    start:
        BLOCK(0x80127DF4, 11);
        self->step() = 1;
        self->request_flag() = Request::request_2;
        self->shake_countdown() = shake_frames;
        raise_shake_flag();
        if (progress_800BF80F != 0) goto shake;
        BLOCK(0x80127E20, 4);
        CALL(resident_80074590(shake_id, 0, 0), 0x80127E30);
    shake:
        BLOCK(0x80127E30, 17);
        // The eighth call, counting the one that started the shake, lowers the flag and answers 1.
        if (!shake_step(self)) goto not_over;
        BLOCK(0x80127E74, 3);
        record_800E8008->shake_flag() = 0;
        v0 = 1;
        goto finish;
    not_over:
        BLOCK(0x80127E80, 1);
        v0 = 0;
    finish:
        JOIN(0x80127E84, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_linked_child

BODY(stage_e, func_801276E4, stage_e_linked_child::offset_worker());
BODY(stage_e, func_8012757C, stage_e_linked_child::rise_worker_body());
BODY(stage_e, func_80127DC4, stage_e_linked_child::shake_alone());
