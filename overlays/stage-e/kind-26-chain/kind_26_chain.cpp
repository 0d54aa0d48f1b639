// Actor kind 26, a chain: every member starts at one fixed point and its y grows by 16 a frame for sixteen frames;
// each makes the next in its seventh frame, up to thirteen in all. While its y is below -6000 and resident_8007778C
// accepts it, a member runs the contact pass over the third descriptor's list B and emits effects at a drifting point,
// with a resident_80074590 call every ninth such frame. Also its spawner.
#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::kind_26_chain {
namespace {

constexpr u8 first_ending_state = 2;  // states 2 and 3 are both the ending

struct ChainMember : Actor {
    FIELD(u8, place, 0x03)           // in the chain: 0 for the first member
    FIELD(s16, frame_counter, 0x40)  // of the running state, from 0
    FIELD(u32, model_copy, 0x60)
    FIELD(u32, model, 0x64)  // 0 ends the member
    NESTED(ShortVector, effect_point, 0x68)
    FIELD(u16, effect_x, 0x68)
    FIELD(u16, effect_y, 0x6A)
    FIELD(u16, effect_z, 0x6C)
    FIELD(s16, call_countdown, 0x6E)
    FIELD(u16, model_half_0, 0x70)
    FIELD(u16, model_half_2, 0x72)
};

/// The kind's model block: two halves, then the model data.
constexpr Cell<u16> model_half_0{0x80137C2C}, model_half_2{0x80137C2E};
constexpr Address model_data = 0x80137C30;

constexpr Routine kind_26_behaviour{0x8013362C};
constexpr Routine draw_with_words{0x8012E5F8};                       // the kind's drawing routine
constexpr u8 kind_number = 26, byte_0B_value = 32, last_place = 12;  // the highest place index in a chain
constexpr s16 start_x = 21048, start_y = -7307, start_z = 9024;
constexpr s16 set_up_contact_radius = 100, set_up_half_82 = 200, set_up_vertical_offset = 200,
              set_up_vertical_size = 400;
constexpr s16 making_frame = 7, life_frames = 16, y_step = 16;
constexpr s16 y_limit = -6000;  // from this y on it ends
constexpr s32 effect_number = 13, effect_value = -30, effect_y_step = 100;
constexpr s32 call_80074590_a0 = 2, call_80074590_a1 = -14, call_80074590_a2 = 0;
constexpr s16 call_interval = 9;

/// The effect's place, in the frame: only the whole halves are written.
constexpr LocalRecord<Position> effect_position{16};

/// A new member, as the spawner and the members that make the next one give it.
void make_member(Ptr<ChainMember> made, Ptr<Actor> parent) {
    made->behaviour() = kind_26_behaviour;
    made->parent() = parent;
    made->kind() = kind_number;
    made->place() = 0;
}

Answer kind_26_behaviour_body() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Ref<ChainMember> self{s0};
    constexpr Ref<ChainMember> made{v0};
    constexpr Ref<Actor> parent{s1};
    constexpr Int state{v1}, value{v0};

    ROUTINE(0x8013362C, 12) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == Life::running) goto running;
        if (state == Life::set_up) goto set_up;
        if (state == first_ending_state || state == Life::ending) goto call_8007A624;
        goto leave;

    set_up:
        BLOCK(0x80133680, 29);
        self->byte_0B() = byte_0B_value;
        self->drawing() = draw_with_words;
        self->contact_radius() = set_up_contact_radius;
        self->half_82() = set_up_half_82;
        self->vertical_offset() = set_up_vertical_offset;
        self->main_state() = Life::running;
        self->kind_active_byte() = 1;
        self->vertical_size() = set_up_vertical_size;
        self->frame_counter() = 0;
        self->model_half_0() = model_half_0;
        self->model_copy() = model_data;
        self->model() = model_data;
        self->x() = start_x;
        self->y() = start_y;
        self->z() = start_z;
        self->model_half_2() = model_half_2;
        CALL(resident_rand(), 0x801336F4, 6);
        self->effect_x() = u16(self->x()) + 64 - (v0 & 0x7F);
        CALL(resident_rand(), 0x8013370C, 6);
        self->effect_y() = u16(self->y()) + 256 + (v0 & 0x7F);
        CALL(resident_rand(), 0x80133724, 7);
        self->call_countdown() = 0;
        self->effect_z() = u16(self->z()) + 16 - (v0 & 0x1F);

    running:
        JOIN(0x80133740, 16);
        value = self->frame_counter() + 1;
        self->frame_counter() = value;
        if (s16(value) == making_frame && u32(self->place()) < last_place) {
            parent = self->parent();
            CALL(resident_actor_alloc_alt(1, 2, 0), 0x80133780, 11);
            if (made) {
                make_member(made, parent);
                made->place() = self->place() + 1;
            }
        }
        JOIN(0x801337AC, 22);
        if (self->frame_counter() >= life_frames) goto end;
        self->model_copy() = value = self->model();
        if (value == 0 || self->y() >= y_limit) goto end;
        CALL(resident_8007778C(self), 0x80133804, 4);
        if (v0 == 0) goto step_y;
        CALL(third_list_contact_pass(self), 0x80133814, 17);
        if (((scratch_1F80017C + self->place()) & 7) == 0) {
            effect_position->x() = self->effect_x();
            effect_position->y() = self->effect_y();
            effect_position->z() = self->effect_z();
            CALL(resident_rand(), 0x80133858, 9);
            self->effect_x() = self->effect_x() + 128 - (v0 & 0xFF);
            self->effect_y() = self->effect_y() - effect_y_step;
            CALL(resident_rand(), 0x8013387C, 9);
            self->effect_z() = self->effect_z() + 64 - (v0 & 0x7F);
            CALL(resident_8003116C(effect_number, word(effect_position), effect_value), 0x801338A0, 10);
        }
        value = self->call_countdown() - 1;
        self->call_countdown() = value;
        if (s16(value) <= 0) {
            CALL(resident_80074590(call_80074590_a0, call_80074590_a1, call_80074590_a2), 0x801338C8, 2);
            self->call_countdown() = call_interval;
        }
        goto step_y;

    end:
        self->main_state() = first_ending_state;
    step_y:
        JOIN(0x801338D0, 5);
        self->y() = self->y() + y_step;
        goto leave;

    call_8007A624:
        BLOCK(0x801338E4, 2);
        CALL(resident_8007A624(self), 0x801338EC);

    leave:
        BLOCK(0x801338EC, 5);
        return frame.ret();
    }
}

/// (parent): the chain's first member, or 0.
Answer spawn_kind_26_chain() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> parent{s0};
    constexpr Ref<ChainMember> made{v0};

    ROUTINE(0x80133900, 8) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc_alt(1, 2, 0), 0x80133920, 14);
        if (made) make_member(made, parent);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::kind_26_chain

BODY(stage_e, func_8013362C, stage_e::kind_26_chain::kind_26_behaviour_body());
BODY(stage_e, func_80133900, stage_e::kind_26_chain::spawn_kind_26_chain());
