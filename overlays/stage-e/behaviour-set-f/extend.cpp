// The extend of set F: the facing test toward the main actor (with the turn-around first when its answer is not the
// facing flag), a sound and the glow from phase 0; the linked value rises to 512 while the glow grows, holds, and moves
// back to 160 while the glow shrinks; then behaviour state 0, the next-state chooser.
#include "overlays/stage-e/behaviour-set-f/set_f.h"

namespace stage_e::set_f {
namespace {

constexpr Table<u32> extend_steps{0x80109B20};
constexpr u32 extend_step_count = 7;
// The step that follows when no turn is needed; going there directly skips step 1, the
// turn-around.
constexpr u8 step_2 = 2;
constexpr u16 glow_frames = 30, hold_frames = 60;

// Each call runs the one step that sub_state selects, and sub_state moves on only when that step
// has ended, so the sequence from 0 to 6 spreads over many calls. Steps 3 to 6 call phase_step;
// steps 0 to 2 do not.
Answer extend_worker_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SetFObject> object{s1};
    // Three names for one register, s0: each step uses just one of them. Called routines preserve
    // s0 under the MIPS convention, so the value outlives the calls in between; v0, v1 and a0 have
    // no such guarantee.
    constexpr Int facing{s0}, second_sub_state{s0}, done{s0};
    constexpr Ref<LinkedRecord> link{v1};
    constexpr Var<u8> step_index{v1};
    constexpr Int value{a0};
    constexpr Var<u8> sub_state_read{v0};

    ROUTINE(0x80121BAC, 9) {
        frame.open();
        object = a0;
        step_index = object->sub_state();
        // The unsigned compare sends a sub-state above 6 straight to the exit, so the table is not
        // read past its seven entries.
        if (u32(step_index) >= extend_step_count) goto finish;
        BLOCK(0x80121BD0, 8);
        JUMP(extend_steps[step_index], v0)
        ALSO(0x80121BF0);
        ALSO(0x80121C5C);
        ALSO(0x80121D14);
        ALSO(0x80121D48);
        ALSO(0x80121D80);
        ALSO(0x80121E3C);
        ALSO(0x80121E78);
        END_JUMP_WITH_WORD

        // The facing test toward the main actor: the turn-around first when the answer is not the facing flag.
        BLOCK(0x80121BF0, 15);
        {
            const u16 main_z = main_actor->z();
            const u16 own_z = object->z();
            const u16 main_x = main_actor->x();
            facing = object->facing_flag();
            // The difference is cut to 16 bits and read as signed: main z 100 and own z 300 give
            // dz -200, so a0 becomes 200.
            const s32 dz = s16(main_z - own_z);
            a1 = s16(main_x - u16(object->x()));
            a0 = -dz;
        }
        CALL(resident_atan2(a0, a1), 0x80121C2C, 5);
        CALL(resident_turn_direction(s16(v0), object->base_heading(), 0), 0x80121C40, 2);
        // On a match sub_state becomes 2. Otherwise sub_state + 1 is stored, which from step 0 is
        // 1, the turn-around.
        if (v0 == facing) {
            v0 = step_2;
            goto facing_checked;
        }
        BLOCK(0x80121C48, 2);
        v0 = object->sub_state() + 1;
    facing_checked:
        JOIN(0x80121C50, 3);
        object->sub_state() = v0;
        object->second_sub_state() = 0;
        goto finish;

        BLOCK(0x80121C5C, 3);
        second_sub_state = object->second_sub_state();
        // 0 starts the turn, 1 continues it, and other values do nothing. This routine writes only
        // 0 to the field, so the move to 1 rests on start_turn_around.
        if (second_sub_state == 0) goto start_turn;
        BLOCK(0x80121C68, 3);
        if (second_sub_state == 1) goto turn;
        BLOCK(0x80121C74, 2);
        goto finish;
    start_turn:
        BLOCK(0x80121C7C, 17);
        start_turn_around(object);
        goto finish;
    turn:
        BLOCK(0x80121CC0, 4);
        CALL(resident_angle_approach(object->turn_target(), object->heading(), turn_step), 0x80121CD0, 6);
        object->heading() = v0;
        // The turn ends only on exact equality with the target; until then each call approaches it
        // once more and leaves.
        if (s16(v0) != object->turn_target()) goto finish;
        BLOCK(0x80121CE8, 11);
        // second_sub_state is 1 on this path, so the subtraction swaps the flag: 1 - 0 = 1 and 1 -
        // 1 = 0.
        object->facing_flag() = u8(second_sub_state - object->facing_flag());
        {
            const u8 sub_state = object->sub_state();
            object->second_sub_state() = 0;
            object->sub_state() = sub_state + 1;
        }
        goto finish;

        // Sound, and the glow starts from idle.
        BLOCK(0x80121D14, 11);
        {
            const u8 sub_state = object->sub_state();
            object->glow_phase() = idle;
            object->glow_counter() = 0;
            // Set one step ahead: the next step counts this down, so it must be nonzero on entry.
            object->frame_counter() = glow_frames;
            object->sub_state() = sub_state + 1;
        }
        CALL(resident_80074590(sound_147, 0, 0), 0x80121D40, 2);
        goto finish;

        // Two glow steps a frame for 30 calls, then the glow grows.
        BLOCK(0x80121D48, 2);
        // Both steps run before the countdown is tested, so the 30 calls make 60 phase steps,
        // including two on the last call.
        CALL(phase_step(object), 0x80121D50, 2);
        CALL(phase_step(object), 0x80121D58, 5);
        {
            const u16 left = u16(object->frame_counter() - 1);
            object->frame_counter() = left;
            if (left != 0) goto finish;
        }
        BLOCK(0x80121D6C, 5);
        sub_state_read = object->sub_state();
        object->glow_phase() = growing;
        object->glow_counter() = 0;
        goto next_step;

        // Raise the linked value to 512, until the glow holds too.
        BLOCK(0x80121D80, 4);
        link = object->link();
        // done reports only the linked value. The step ends when it is 1 and the glow is holding,
        // whichever comes first; s0 carries it across phase_step.
        done = 0;
        if (link != 0) goto raise;
        BLOCK(0x80121D90, 5);
        done = 1;
        // Without a link there is nothing to step, so the end values go into the object at once:
        // -176 belongs to 512, as 0 belongs to 160 further down. make_link takes its starting
        // value from link_value.
        object->link_vertical_offset() = -176;
        object->link_value() = link_value_top;
        goto raised;
    raise:
        BLOCK(0x80121DA4, 6);
        value = link->value() + link_step;
        // Landing exactly on 512 does not count as done. The next call goes over, is cut back to
        // 512 and sets done.
        if (s16(value) <= link_value_top) goto below_top;
        BLOCK(0x80121DBC, 2);
        value = link_value_top;
        done = 1;
    below_top:
        JOIN(0x80121DC4, 17);
        set_link_value(object, link, value, link_value_base);
    raised:
        JOIN(0x80121E08, 2);
        CALL(phase_step(object), 0x80121E10, 4);
        if (object->glow_phase() != holding) goto finish;
        BLOCK(0x80121E20, 2);
        if (done == 0) goto finish;
        BLOCK(0x80121E28, 2);
        sub_state_read = object->sub_state();
        object->frame_counter() = hold_frames;
    next_step:
        // Some modules enter here with the sub-state in hand.
        JOIN(0x80121E30, 3);
        // Shared by steps 3 and 4, which both load sub_state_read before they arrive; it becomes 4
        // or 5.
        object->sub_state() = sub_state_read + 1;
        goto finish;

        // Hold, then the glow shrinks.
        BLOCK(0x80121E3C, 2);
        CALL(phase_step(object), 0x80121E44, 5);
        {
            // Decremented before the test: 60 reaches 0 on the 60th call, while a start of 0 would
            // wrap to 65535.
            const u16 left = u16(object->frame_counter() - 1);
            object->frame_counter() = left;
            if (left != 0) goto finish;
        }
        BLOCK(0x80121E58, 8);
        {
            const u8 sub_state = object->sub_state();
            object->glow_phase() = shrinking;
            object->glow_counter() = 0;
            object->sub_state() = sub_state + 1;
        }
        goto finish;

        // Move the linked value back toward 160, until the glow phase reads 0 again.
        BLOCK(0x80121E78, 4);
        link = object->link();
        done = 0;
        if (link != 0) goto move_toward_base;
        BLOCK(0x80121E88, 5);
        done = 1;
        object->link_vertical_offset() = 0;
        object->link_value() = link_value_base;
        goto value_stepped;
    move_toward_base:
        BLOCK(0x80121E9C, 8);
        value = link->value();
        {
            const s32 gap = s16(value - link_value_base);
            // A gap no larger than one step snaps to 160 and is done in the same call. This keeps
            // the value from stepping past 160 and back again, from either side.
            if ((gap < 0 ? -gap : gap) > link_step) goto step_toward_base;
        }
        BLOCK(0x80121EBC, 3);
        value = link_value_base;
        done = 1;
        goto store;
    step_toward_base:
        BLOCK(0x80121EC8, 2);
        if (s16(value - link_value_base) < 0) goto add_step;
        BLOCK(0x80121ED0, 2);
        value = value - link_step;
        goto store;
    add_step:
        BLOCK(0x80121ED8, 1);
        value = value + link_step;
    store:
        JOIN(0x80121EDC, 14);
        set_link_value(object, link, value, link_value_base);
    value_stepped:
        JOIN(0x80121F14, 2);
        CALL(phase_step(object), 0x80121F1C, 3);
        // The state is left only when the glow is idle and the value has arrived; if the value is
        // first, later calls keep storing 160.
        if (object->glow_phase() != idle) goto finish;
        BLOCK(0x80121F28, 2);
        if (done == 0) goto finish;
        BLOCK(0x80121F30, 4);
        // Both sub-states are cleared along with the state change, so the next behaviour starts at
        // its first step.
        object->state() = choosing;
        object->sub_state() = 0;
        object->second_sub_state() = 0;
    finish:
        JOIN(0x80121F40, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_f

BODY(stage_e, func_80121BAC, stage_e::set_f::extend_worker_body());
