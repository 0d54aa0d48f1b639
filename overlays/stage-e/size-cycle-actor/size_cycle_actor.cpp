// The size-cycle actor: a kind-18 actor at one of the stage's fixed places that grows, holds and shrinks through the
// blocks that its sub-state table picks, derives its drawing values from its size and place, keeps turned against the
// scratchpad angle at 0x1F8000F2, and raises a pulse level while its contact mark is set. Also its spawner.
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_e::size_cycle_actor {
namespace {

constexpr u8 restart_or_end_request = 2;  // the main state between running and ending

struct SizeCycleActor : Actor {
    FIELD(u8, place_index, 0x03)
    FIELD(u8, countdown_07, 0x07)  // the countdown of the wait and hold sub-states
    FIELD(u16, phase, 0x40)        // of the animation: 0 to 1280 in steps of 256
    FIELD(s16, size, 0x42)
    FIELD(s16, pulse, 0x44)
    FIELD(s16, half_54, 0x54)  // set to 0 every running frame, as +0x58
    // The block of drawing values that the handler derives from the size and the place index.
    FIELD(u16, draw_x, 0x60)
    FIELD(u16, draw_y, 0x62)
    FIELD(u16, draw_z, 0x64)
    FIELD(u16, draw_width, 0x68)
    FIELD(u16, draw_value_6A, 0x6A)
    FIELD(u16, draw_width_6C, 0x6C)
    FIELD(u16, draw_value_70, 0x70)
    FIELD(s16, contact_radius, 0x80)
    FIELD(s16, second_size, 0x82)
};

/// An entry of the position table.
struct Position : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};

constexpr Array<Position> position_table{0x80138AF0};
constexpr Table<u32> sub_state_table{0x80109E70}, first_index_table{0x80109EF8}, second_index_table{0x80109F20};
constexpr u32 sub_state_count = 34, index_table_size = 10;

constexpr Routine size_cycle_actor_behaviour{0x80132FD0}, draw{0x8012D9E8};
constexpr u8 kind_number = 18, set_up_byte_0B = 32;
// The kind/active byte +0x00: 2 after the set-up or a restart, 1 when the first wait ends.
constexpr u8 kind_active_2 = 2, kind_active_1 = 1;
// The contact radius (+0x80) and the second size (+0x82): at the set-up, and on every running frame.
constexpr s16 set_up_contact_radius = 70, set_up_second_size = 140, running_contact_radius = 100,
              running_second_size = 200;

constexpr s16 full_size = 256, size_step = 12, countdown_start = 40;
constexpr u16 phase_step = 256, phase_limit = 1536, phase_wrap = 1280;
constexpr u8 extra_growth_place = 7, extents_place_8 = 8;
constexpr u8 extra_growth_bit = 0x08;  // of progress_800BFA06
constexpr s16 extra_growth_limit = 384, extra_growth_step = 4;
constexpr s32 least_width = 4096, extent_addend = 200;
constexpr s16 pulse_fall = 16, pulse_top = 4096;
constexpr u8 restart_request = 128, restarted_sub_state = 32;

/// What the contact mark adds to the pulse, by a random pick of 0 to 3.
constexpr s16 pulse_step(u32 pick) {
    constexpr s16 steps[] = {32, 24, 64, 16};
    return steps[pick & 3];
}

/// Division by a power of two, rounding toward zero, as the compiled code does it.
constexpr s32 divide_toward_zero(s32 value, int shift) {
    return (value < 0 ? value + (1 << shift) - 1 : value) >> shift;
}

Answer size_cycle_actor_behaviour_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SizeCycleActor> self{s0};
    constexpr Int state{a0}, one{a1}, drawing{a2}, size{v1}, scaled{a3}, value{v0};

    ROUTINE(0x80132FD0, 16) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        drawing = self + 0x60;
        if (state == Life::running) goto running;
        if (state == Life::set_up) goto set_up;
        if (state == restart_or_end_request) goto restart_or_end;
        if (state == Life::ending) goto call_8007A624;
        goto leave;

    set_up:
        BLOCK(0x80133028, 19);
        self->byte_0B() = set_up_byte_0B;
        self->drawing() = draw;
        self->contact_radius() = set_up_contact_radius;
        self->second_size() = set_up_second_size;
        self->kind_active_byte() = kind_active_2;
        self->main_state() = one;
        self->sub_state_05() = 0;
        self->byte_06() = 0;
        self->countdown_07() = 0;
        self->phase() = 0;
        self->size() = 0;
        self->contact_mark_29() = 0;
        self->pulse() = 0;

    running:
        JOIN(0x80133074, 11);
        if (u32(self->sub_state_05()) >= sub_state_count) goto phase;
        JUMP(sub_state_table[self->sub_state_05()])
        CASE(0x801330A0, 10) {  // wait: when the countdown was 0, sub-state 1
            value = self->countdown_07();
            self->countdown_07() = value - 1;
            if (value == 0) {
                self->sub_state_05() = 1;
                self->kind_active_byte() = kind_active_1;
            }
            goto phase;
        }
        CASE(0x801330C8, 15) {  // grow: at 256, sub-state 2
            value = self->size() + size_step;
            self->size() = value;
            if (s16(value) >= full_size) {
                self->size() = full_size;
                self->sub_state_05() = 2;
                self->countdown_07() = countdown_start;
            }
            goto phase;
        }
        CASE(0x80133104, 5) {  // hold
            self->countdown_07() = self->countdown_07() - 1;
            goto phase;
        }
        CASE(0x80133118, 11) {  // shrink and restart: at 0, sub-state 0
            value = self->size() - size_step;
            self->size() = value;
            if (s16(value) <= 0) {
                self->size() = 0;
                self->sub_state_05() = 0;
                self->countdown_07() = countdown_start;
            }
            goto phase;
        }
        CASE(0x80133144, 12) {  // shrink and advance: at 0, the next sub-state
            value = self->size() - size_step;
            self->size() = value;
            if (s16(value) <= 0) {
                self->size() = 0;
                self->sub_state_05() = self->sub_state_05() + 1;
            }
            goto phase;
        }
        CASE(0x80133174, 2) {  // the end; the pass still runs this frame
            self->main_state() = Life::ending;
        }
        ALSO(0x8013317C);
        END_JUMP

    phase:
        JOIN(0x8013317C, 40);
        value = self->phase() + phase_step;
        self->phase() = s16(value) >= s16(phase_limit) ? u16(value - phase_step - phase_wrap) : u16(value);
        if (self->place_index() == extra_growth_place && (progress_800BFA06 & extra_growth_bit)) {
            value = self->size();
            if (s16(value) < extra_growth_limit) self->size() = value + extra_growth_step;
        }
        size = self->size();
        value = divide_toward_zero(24 * size, 5);
        if (s16(value) < least_width) value = least_width;
        self->draw_width_6C() = value;
        self->draw_width() = value;
        scaled = 704 * size;
        if (u32(self->place_index()) >= index_table_size) goto value_6A_done;
        JUMP(first_index_table[self->place_index()])
        CASE(0x80133260, 4) {
            self->draw_value_6A() = divide_toward_zero(scaled, 5);
            goto value_6A_done;
        }
        CASE(0x80133270, 9) {
            value = divide_by<45>(scaled);
            a3 = high_word();
            self->draw_value_6A() = value;
            goto value_6A_done;
        }
        CASE(0x80133294, 10) {
            value = divide_by<45>(-scaled);
            a3 = high_word();
            self->draw_value_6A() = value;
            goto value_6A_done;
        }
        CASE(0x801332BC, 9) {
            value = divide_by<45>(scaled);
            a3 = high_word();
            self->draw_value_6A() = value;
            goto value_6A_done;
        }
        CASE(0x801332E0, 5) {
            self->draw_value_6A() = divide_toward_zero(scaled, 5);
        }
        ALSO(0x801332F4);
        END_JUMP

    value_6A_done:
        JOIN(0x801332F4, 19);
        self->draw_x() = self->x();
        self->draw_z() = self->z();
        if (u32(self->place_index()) >= index_table_size) goto draw_y_done;
        JUMP(second_index_table[self->place_index()])
        CASE(0x80133340, 6) {
            self->draw_y() = u16(self->y()) - divide_toward_zero(504 * size, 8);
            goto draw_y_done;
        }
        CASE(0x80133358, 12) {
            self->draw_y() = u16(self->y()) + divide_toward_zero(504 * size, 8);
            goto draw_y_done;
        }
        CASE(0x80133388, 6) {
            self->draw_y() = u16(self->y()) - divide_toward_zero(504 * size, 8);
            goto draw_y_done;
        }
        CASE(0x801333A0, 8) {
            self->draw_y() = u16(self->y()) - divide_toward_zero(896 * size, 8);
        }
        ALSO(0x801333C0);
        END_JUMP

    draw_y_done:
        JOIN(0x801333C0, 44);
        self->draw_value_70() = 16 * size;
        if (self->place_index() == extents_place_8) {
            self->vertical_offset() = 0;
            value = self->y() - s16(self->draw_y());
            self->vertical_size() = (value < 0 ? -value : value) + extent_addend;
        } else {
            value = u16(self->y()) - self->draw_y() + extent_addend;
            self->vertical_size() = value;
            self->vertical_offset() = value;
        }
        self->contact_radius() = running_contact_radius;
        self->second_size() = running_second_size;
        self->half_54() = 0;
        self->half_58() = 0;
        self->heading() = -u16(scratchpad_angle);
        if (self->contact_mark_29() == 0) {
            value = self->pulse() - pulse_fall;
            self->pulse() = value;
            if (s16(value) < 0) self->pulse() = 0;
            goto call_8007703C;
        }
        CALL(resident_rand(), 0x80133470, 40);
        value = self->pulse() + pulse_step(v0);
        self->pulse() = value;
        if (s16(value) > pulse_top) self->pulse() = pulse_top;

    call_8007703C:
        CALL(resident_8007703C(self), 0x80133510, 3);
        self->contact_mark_29() = 0;
        goto leave;

    restart_or_end:
        BLOCK(0x8013351C, 14);
        if (self->sub_state_05() != restart_request) goto call_8007A624;
        self->sub_state_05() = restarted_sub_state;
        self->kind_active_byte() = kind_active_2;
        self->main_state() = one;
        CALL(resident_800778E4(self, s16(scratch_1F8000DC->y() - self->y())), 0x80133554, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x8013355C, 2);
        CALL(resident_8007A624(self), 0x80133564);

    leave:
        BLOCK(0x80133564, 4);
        return frame.ret();
    }
}

/// (parent, place index): makes the actor at its entry of the position table; answers it, or 0.
Answer spawn_size_cycle_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int parent{s2}, place_index{s1}, index{s0};
    constexpr Ref<SizeCycleActor> made{a1};
    constexpr Ref<Position> position{v1};

    ROUTINE(0x80133574, 11) {
        frame.open();
        parent = a0;
        place_index = a1;
        CALL(resident_actor_alloc_alt(1, 2, 0), 0x801335A0, 27);
        made = v0;
        index = place_index;
        if (made == 0) goto none;
        made->behaviour() = size_cycle_actor_behaviour;
        made->kind() = kind_number;
        made->parent() = parent;
        made->place_index() = index;
        position = position_table[s16(index)];
        made->x() = position->x();
        made->y() = position->y();
        made->z() = position->z();
        v0 = made;
        goto leave;
    none:
        BLOCK(0x80133610, 1);
        v0 = 0;
    leave:
        JOIN(0x80133614, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::size_cycle_actor

BODY(stage_e, func_80132FD0, stage_e::size_cycle_actor::size_cycle_actor_behaviour_body());
BODY(stage_e, func_80133574, stage_e::size_cycle_actor::spawn_size_cycle_actor());
