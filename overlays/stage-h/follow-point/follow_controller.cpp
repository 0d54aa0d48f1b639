// The follow controller: a record whose state waits for a follow mode, follows the target in one of three ways
// while the mode lasts, then counts a short return before it waits again; on every call it keeps the follow
// point's height from going below a floor.
#include "game/compare_tree.h"
#include "overlays/stage-h/follow-point/follow_point.h"

namespace stage_h::follow {
namespace {

struct FollowController : RequestingRecord {
    FIELD(u8, follow_state, 0x03)
    FIELD(s16, half_26, 0x26)       // -1000 at the start
    FIELD(u8, flags_64, 0x64)       // a flag byte: bit 0x80 while it follows
    FIELD(u16, return_timer, 0x68)  // counts the timed return down
    FIELD(u8, height_hold, 0x74)    // 2 when the height hold acted on this call, else 0
};

enum FollowState : u8 { start, wait, follow, timed_return };
/// Values of follow_mode_byte in the follow state; 3 and above hand resident_8006E3F4 the target record's position
/// block in place of the current actor's.
enum FollowMode : u8 { not_following, follow_step, mode_2 };

constexpr u8 following_bit = 0x80;
constexpr s16 start_value_26 = -1000, start_range = -1750, end_range = -2250;
constexpr u8 value_821 = 2;
constexpr u16 return_time = 12;
/// The local triple that resident_8006CEC4 receives: the target's x, its height less this, and this z.
constexpr s32 triple_height_offset = 100, triple_z = 2800;
/// The follow point's height half goes no lower than this.
constexpr s16 height_floor = -13158;
constexpr u8 height_held = 2;

constexpr Routine run_follow_step{0x8010BC78};

Answer run_follow_controller() {
    constexpr Frame frame{48, 32, s1, ra, s0};
    constexpr LocalRecord<Position> triple{16};
    constexpr Ref<FollowController> self{s1};
    constexpr Int state{a0}, one{a1}, mode{v0}, timer{v0};
    constexpr Ref<Actor> position_record{a1};
    constexpr Ref<FollowTarget> target{v1};

    STORES(0x8010BE4C, 0x8010BE54, 0x8010BE58, 0x8010BEA4, 0x8010BEAC, 0x8010BEB8, 0x8010BEBC, 0x8010BED0, 0x8010BEF8,
           0x8010BF04, 0x8010BF2C, 0x8010BF34, 0x8010BF3C, 0x8010BF44, 0x8010BF4C, 0x8010BF58, 0x8010BFEC, 0x8010BFF8,
           0x8010C004, 0x8010C01C, 0x8010C044, 0x8010C048, 0x8010C04C, 0x8010C06C, 0x8010C074, 0x8010C07C, 0x8010C080);
    ROUTINE(0x8010BE48, 9) {
        frame.open();
        self = a0;
        state = self->follow_state();
        one = 1;
        RUN(0x8010BE6C, 0x8010BE94, section::choose_tree<section::short_split_tree_of_four>(state, wait));
        SELECT(verdict())
        WHEN(start) {
            BLOCK(0x8010BE9C, 14);
            self->half_26() = start_value_26;
            progress_800BF821 = value_821;
            self->heading() = 0;
            follow_point_range = start_range;
            self->follow_state() = self->follow_state() + 1;
            goto hold_height;
        }
        WHEN(wait) {
            BLOCK(0x8010BED4, 5);
            mode = follow_mode_byte;
            a0 = self;
            if (mode == not_following) goto hold_height;
            BLOCK(0x8010BEE8, 8);
            {
                // Both bytes are read ahead of the stores: the block's count leaves no room between them.
                const u8 flags = self->flags_64(), next = self->follow_state() + 1;
                self->flags_64() = flags | following_bit;
                v0 = scratchpad;
                self->follow_state() = next;
            }
            goto step;
        }
        WHEN(follow) {
            BLOCK(0x8010BF08, 5);
            mode = follow_mode_byte;
            if (mode != not_following) goto go_on_following;
            BLOCK(0x8010BF1C, 13);
            // The resident call finds a0 and a1 as the dispatch left them, 2 and 1.
            {
                const u8 flags = self->flags_64(), next = self->follow_state() + 1;
                self->flags_64() = flags & ~following_bit;
                self->follow_state() = next;
            }
            progress_800BF821 = state;
            self->heading() = 0;
            follow_point_range = end_range;
            CALL(resident_8006EA00(), 0x8010BF50, 3);
            self->return_timer() = return_time;
            goto hold_height;
        go_on_following:
            BLOCK(0x8010BF5C, 2);
            if (mode != one) goto other_modes;
            BLOCK(0x8010BF64, 2);
            v0 = scratchpad;  // the follow step finds it, as from the wait
        step:
            JOIN(0x8010BF6C, 3);
            CALL(run_follow_step(self, follow_target_ptr, 0), 0x8010BF78, 5);
            position_record = current_actor_ptr;
            CALL(resident_8006E3F4(self, position_record->position()), 0x8010BF8C, 2);
            v0 = scratchpad;
            goto hold;
        other_modes:
            BLOCK(0x8010BF94, 2);
            s0 = scratchpad;  // the delay slot's, which the resident calls of both ways find
            if (mode != state) goto target_position_block;
            BLOCK(0x8010BF9C, 5);
            position_record = current_actor_ptr;
            CALL(resident_8006E3F4(self, position_record->position()), 0x8010BFB0, 5);
            a0 = follow_point;
            target = follow_target_ptr;
            goto fill_triple;
        target_position_block:
            BLOCK(0x8010BFC4, 4);
            position_record = follow_target_ptr;
            CALL(resident_8006E3F4(self, position_record->position()), 0x8010BFD4, 3);
            a0 = follow_point;
            target = follow_target_ptr;
        fill_triple:
            JOIN(0x8010BFE0, 10);
            triple->x() = target->x();
            v0 = u16(target->height_7C()) - triple_height_offset;  // read ahead of the store of z, as the count has it
            triple->z() = triple_z;
            triple->y() = v0;
            CALL(resident_8006CEC4(a0, triple, 0), 0x8010C008, 2);
            v0 = scratchpad;
            goto hold;
        }
        WHEN(timed_return) {
            BLOCK(0x8010C010, 7);
            timer = u16(self->return_timer()) - 1;
            self->return_timer() = timer;
            {
                const bool running = (timer << 16) != 0;
                v0 = scratchpad;
                if (running) goto hold;
            }
            BLOCK(0x8010C02C, 6);
            if (progress_800BF841 == 0) goto back_to_waiting;
            BLOCK(0x8010C044, 2);
            progress_800BF809 = 0;
            progress_800BF841 = 0;
        back_to_waiting:
            JOIN(0x8010C04C, 1);
            self->follow_state() = one;
            goto hold_height;
        }
        else {
            v0 = scratchpad, v1 = follow_point.address;
            goto hold_test;
        }
    hold_height:
        JOIN(0x8010C050, 1);
        v0 = scratchpad;
    hold:
        JOIN(0x8010C054, 1);
        v1 = v0 + (follow_point.address - scratchpad);
    hold_test:
        JOIN(0x8010C058, 5);
        {
            const bool low = follow_point->y() < height_floor;
            v0 = height_held;  // the delay slot's, left on both ways
            if (!low) goto not_held;
        }
        BLOCK(0x8010C06C, 5);
        self->height_hold() = height_held;
        v0 = height_floor;
        follow_point->y() = height_floor;
        self->half_4A() = height_floor;
        goto finish;
    not_held:
        BLOCK(0x8010C080, 1);
        self->height_hold() = 0;
    finish:
        JOIN(0x8010C084, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::follow

BODY(stage_h, func_8010BE48, stage_h::follow::run_follow_controller());
