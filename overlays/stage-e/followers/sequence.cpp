// The seven-step sequence that the sequenced follower runs: four timed moves of the resident record at 0x800E8008, with
// two countdowns between them and a wait until the s16 +0x4A of the follower's parent is 0.
#include "game/camera.h"
#include "overlays/stage-e/followers/follower.h"

namespace stage_e_followers {
namespace {

// The step byte picks one case a call through the jump table. A move is started in one call by
// resident_8006CC1C and polled in later calls through resident_8006CDCC, and a completed step goes
// through the shared advance block, which raises the byte. The last step answers 1 and leaves the
// byte alone, so it is the caller that has to stop calling.
enum Step : u8 { step_0, step_1, step_2, step_3, step_4, step_5, step_6, step_count };

constexpr int step_0_frames = 32, step_2_frames = 80, step_3_frames = 64, step_5_frames = 64;
// Step 5 counts this down by one a call: 48 calls bring it to 0, and the 49th starts the move.
constexpr s16 step_4_countdown = 48;
constexpr s32 step_0_argument = 7;  // a0 of resident_8006E1C0
constexpr Address move_8013567C = 0x8013567C, move_80135688 = 0x80135688, move_80135694 = 0x80135694,
                  move_801356A0 = 0x801356A0;
constexpr Table<u32> step_table{0x80109718};

constexpr Ref<Follower> self{s0};
constexpr Ref<Record800E8008> moved{s1};

/// One step a call; answers 1 once the last move has finished.
Answer run_sequence() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Int step{v1}, finished{v0};
    constexpr Var<s16> countdown{v0};  // read once for the test and the count down

    ROUTINE(0x801130CC, 9) {
        frame.open();
        self = a0;
        moved = record_800E8008;
        // The unsigned test keeps the table index within 0 to 6. A larger byte does nothing and
        // answers 0.
        if (u32(step = self->sequence_step()) >= step_count) goto not_yet;
        BLOCK(0x801130F0, 6);
        JUMP(step_table[step])
        CASE(0x80113108, 5) {
            CALL(resident_8006E1C0(step_0_argument), 0x8011311C, 13);
            // The point is set to ref_position before the move is started at start_move.
            moved->point_38()->x() = u16(ref_position->x());
            moved->point_38()->y() = u16(ref_position->y());
            moved->point_38()->z() = u16(ref_position->z());
            a1 = move_8013567C, a2 = step_0_frames;
            goto start_move;
        }
        CASE(0x80113150, 3) {
            CALL(resident_8006CDCC(moved), 0x8011315C, 3);
            // Any answer but 1 counts as unfinished, and the same step polls again on the next
            // call.
            if (finished != 1) goto not_yet;
            BLOCK(0x80113168, 2);
            goto advance;
        }
        CASE(0x80113170, 4) {
            countdown = self->countdown();
            if (countdown != 0) {
                BLOCK(0x80113180, 3);
                self->countdown() = countdown - 1;
                goto not_yet;
            }
            BLOCK(0x8011318C, 5);
            CALL(resident_8006CC1C(moved, move_80135688, step_2_frames), 0x801131A0, 2);
            // Step 3 tells its two moves apart by this count, so it must be 0 before that step is
            // entered.
            self->moves_counted() = 0;
            goto advance;
        }
        CASE(0x801131A8, 3) {  // step 3: once a move has finished, by byte +7: 0 starts the next move, 1 advances
            CALL(resident_8006CDCC(moved), 0x801131B4, 3);
            if (finished != 1) goto not_yet;
            BLOCK(0x801131C0, 3);
            // The first finish seen here is that of the move from step 2: the count is 0, so the
            // next move starts and the count becomes 1. The finish of that move then finds 1 and
            // advances.
            if (self->moves_counted() == 0) goto start_move_80135694;
            BLOCK(0x801131CC, 3);
            if (self->moves_counted() != 1) goto not_yet;
            BLOCK(0x801131D8, 2);
            goto advance;
        start_move_80135694:
            BLOCK(0x801131E0, 5);
            CALL(resident_8006CC1C(moved, move_80135694, step_3_frames), 0x801131F4, 4);
            ++self->moves_counted();
            goto not_yet;
        }
        CASE(0x80113204, 5) {
            if (self->parent()->half_4A() != 0) goto not_yet;
            BLOCK(0x80113218, 4);
            self->countdown() = step_4_countdown;
            goto advance;
        }
        CASE(0x80113228, 4) {
            countdown = self->countdown();
            if (countdown != 0) {
                BLOCK(0x80113238, 3);
                self->countdown() = countdown - 1;
                goto not_yet;
            }
            BLOCK(0x80113244, 5);
            a1 = move_801356A0, a2 = step_5_frames;
        // Step 0 jumps in here with its own a1 and a2 already set. Both users run on into advance,
        // so starting a move also moves on to the step that polls it.
        start_move:
            JOIN(0x80113258, 2);
            CALL(resident_8006CC1C(moved, a1, a2), 0x80113260);
        advance:
            BLOCK(0x80113260, 4);
            ++self->sequence_step();
            goto not_yet;
        }
        CASE(0x80113270, 3) {
            CALL(resident_8006CDCC(moved), 0x8011327C, 3);
            if (finished != 1) goto not_yet;
            BLOCK(0x80113288, 2);
            // These two calls are made once, after the last move, because the answer 1 takes the
            // follower out of its running state.
            CALL(resident_8006E1E4(), 0x80113290, 2);
            CALL(resident_80042310(), 0x80113298, 2);
            v0 = 1;
            goto finish;
        }
        END_JUMP
    not_yet:
        BLOCK(0x801132A0, 1);
        v0 = 0;
    finish:
        JOIN(0x801132A4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_followers

BODY(stage_e, func_801130CC, stage_e_followers::run_sequence());
