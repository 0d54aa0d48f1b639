// An object of stage G in two roles. An emitter waits a delay picked at random and puts out a piece at its own
// place; a piece slides along -z, then falls with a growing vertical speed while its y size factor grows, until a
// contact routine reports contact; it then places a ring of four effects about itself, shrinks for eight frames and
// ends.
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-g/assets.h"
#include "game/stage-g/objects.h"
#include "game/table_set_up_actor.h"

namespace stage_g::piece_emitter {
namespace {

/// The two-role object: a piece emitter while its variant byte is 0, a falling piece otherwise.
struct TwoRoleObject : table_set_up_actor::TableSetUpActor {
    FIELD(u8, phase_byte_05, 0x05)  // an EmitterPhase or a PiecePhase
    FIELD(u16, countdown, 0x40)     // the emitter's delay; the piece's shrinking frames
    FIELD(s16, z_step, 0x42)        // how far a piece moves along -z each frame
    FIELD(s16, vertical_speed_44, 0x44)
    FIELD(s16, horizontal_radius, 0x80)  // the first contact extent, the contact scan's horizontal radius
    FIELD(s16, contact_extent_82, 0x82)
    FIELD(s16, contact_extent_84, 0x84)  // +0x84 and +0x86: the contact scan's vertical test
    FIELD(s16, contact_extent_86, 0x86)
};

/// Values of Actor::variant.
enum Role : u8 { emitter, piece };
/// Values of TwoRoleObject::phase_byte_05 of an emitter.
enum EmitterPhase : u8 { picking_delay };
/// Values of TwoRoleObject::phase_byte_05 of a piece.
enum PiecePhase : u8 { sliding, falling, shrinking };

/// Four delays in frames, picked by two random bits.
constexpr Table<u16> emitter_delays{0x8012C6A8};
constexpr Routine behaviour_routine{0x80122AC4};  // stored into a created piece's behaviour word
constexpr u8 first_finishing_lifecycle = 2;       // lifecycle 2 and 3 both finish

constexpr s32 entry_number = 21;
constexpr s32 piece_alloc_a1 = 0, piece_alloc_a2 = 2, piece_alloc_a3 = 31;
constexpr u8 set_up_byte_08 = 208;
constexpr s16 start_z_step = 10, unit = 4096, start_y_factor = 4095;
constexpr s16 start_radius = 80, start_extent_82 = 160, start_extent_84 = 80, start_extent_86 = 80;

constexpr s16 fall_start_z = 13858;  // a sliding piece falls once its z lies below this
constexpr s16 speed_gain = 768, top_vertical_speed = 0x3000;
constexpr s16 y_factor_step = 102, y_factor_limit = 6144;
constexpr u16 shrinking_frames = 8;
constexpr s16 shrink_x = 256, shrink_yz = 204;

constexpr s32 ring_call_a0 = 0, ring_call_a2 = -90, ring_radius = 70, ring_step = 1024, ring_size = 4;

/// The ring of four effects about the record: one at each quarter turn of its heading, which ends a whole turn on.
/// v0 holds the last test of the count. RUN(first, first + 0x80, ...)
Answer place_ring() {
    constexpr Ref<TwoRoleObject> self{s1};
    constexpr Int count{s2}, offset_x{s0};
    constexpr LocalRecord<Position> ring_vector{16};

    SECTION(0) {
        do {
            JOIN(0x00, 3);
            count = count + 1;
            CALL(resident_cos(self->heading()), 0x0C, 8);
            offset_x = mul(v0, ring_radius) >> 12;
            CALL(resident_sin(self->heading()), 0x2C, 21);
            self->heading() = self->heading() + ring_step;
            ring_vector->x() = s16(self->x() + offset_x);
            ring_vector->y() = self->y();
            ring_vector->z() = s16(self->z() - (mul(v0, ring_radius) >> 12));
            CALL(resident_8003116C(ring_call_a0, word(ring_vector), ring_call_a2), 0x80, 3);
            v0 = count < ring_size;
        } while (v0 != 0);
        return done();
    }
}

/// The behaviour routine of both roles.
Answer behaviour() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr Ref<TwoRoleObject> self{s1};
    constexpr Ref<TwoRoleObject> new_record{v0};
    constexpr Int lifecycle{s0}, one{a2}, count{s2};
    constexpr Var<s16> old_step{v0};  // the z step before a falling frame takes one off it

    ROUTINE(0x80122AC4, 10) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        one = 1;
        if (lifecycle == Life::running) goto running;
        BLOCK(0x80122AEC, 2);
        if (lifecycle >= first_finishing_lifecycle) goto finishing;
        BLOCK(0x80122AF4, 2);
        if (lifecycle == Life::set_up) goto set_up;
        BLOCK(0x80122AFC, 2);
        goto leave;
    finishing:
        BLOCK(0x80122B04, 3);
        if (lifecycle > Life::finishing) goto leave;
        BLOCK(0x80122B10, 2);
        goto finish_call;

    set_up:
        BLOCK(0x80122B18, 4);
        if (progress_800BF8BE == 255) goto set_up_fields;
        BLOCK(0x80122B28, 2);
        self->lifecycle_byte() = Life::finishing;
        goto leave;
    set_up_fields:
        BLOCK(0x80122B30, 30);
        self->byte_0B() = table_set_up_actor::set_up_17;
        self->factors_7A()->y() = start_y_factor;
        self->factors_7A()->x() = unit;
        self->factors_7A()->z() = unit;
        self->byte_08() = s8(set_up_byte_08);
        self->contact_extent_82() = start_extent_82;
        self->lifecycle_byte() = u8(one);
        self->byte_0D() = 0;
        self->half_5C() = 0;
        actor_presets::clear_rotation(self);
        self->byte_47() = 0;
        self->horizontal_radius() = start_radius;
        self->contact_extent_84() = start_extent_84;
        self->contact_extent_86() = start_extent_86;
        self->resource() = resource_800ECF80;
        CALL(resident_80077B38(self, stage_g_table_80139100, entry_number), 0x80122BA8, 3);
        self->z_step() = start_z_step;
        goto leave;

    running:
        BLOCK(0x80122BB4, 4);
        if (self->variant() != emitter) goto run_piece;
        BLOCK(0x80122BC4, 4);
        if (self->phase_byte_05() != picking_delay) goto count_delay;
        BLOCK(0x80122BD4, 2);
        CALL(resident_rand(), 0x80122BDC, 12);
        self->countdown() = emitter_delays[v0 & 3];
        self->phase_byte_05() = self->phase_byte_05() + 1;
        goto leave;
    count_delay:
        BLOCK(0x80122C0C, 7);
        if (--self->countdown() != 0) goto leave;
        BLOCK(0x80122C28, 5);
        self->phase_byte_05() = picking_delay;
        CALL(resident_actor_alloc(self, piece_alloc_a1, piece_alloc_a2, piece_alloc_a3), 0x80122C3C, 3);
        if (new_record == 0) goto leave;
        BLOCK(0x80122C48, 14);
        new_record->kind_active_byte() = ActorFlag::bit_0x01;
        new_record->x() = self->x();
        new_record->y() = self->y();
        new_record->variant() = piece;
        new_record->behaviour() = behaviour_routine;
        new_record->z() = self->z();
        goto leave;

    run_piece:
        BLOCK(0x80122C80, 4);
        v1 = self->phase_byte_05();
        if (v1 == falling) goto fall;
        BLOCK(0x80122C90, 2);
        if (v1 >= shrinking) goto later_phases;
        BLOCK(0x80122C98, 2);
        if (v1 == sliding) goto slide;
        BLOCK(0x80122CA0, 2);
        goto each_frame;
    later_phases:
        BLOCK(0x80122CA8, 2);
        if (v1 == shrinking) goto shrink;
        BLOCK(0x80122CB0, 2);
        goto each_frame;

    slide:
        BLOCK(0x80122CB8, 10);
        {
            const s16 z = self->z();
            const s16 step = self->z_step();
            const s16 moved = s16(z - step);
            self->z() = moved;
            if (moved >= fall_start_z) goto each_frame;
        }
        BLOCK(0x80122CE0, 4);
        self->contact_latch() = 0;
        self->vertical_speed_44() = 0;
        goto next_phase;

    fall:
        BLOCK(0x80122CF0, 2);
        CALL(resident_80077B5C(self), 0x80122CF8, 4);
        old_step = self->z_step();
        if (old_step == 0) goto speed_step;
        BLOCK(0x80122D08, 5);
        self->z_step() = s16(old_step - 1);
        self->z() = s16(self->z() - old_step);
    speed_step:
        JOIN(0x80122D1C, 9);
        {
            const s16 speed = s16(self->vertical_speed_44() + speed_gain);
            self->vertical_speed_44() = speed;
            if (speed <= top_vertical_speed) goto add_speed_to_y;
        }
        BLOCK(0x80122D40, 1);
        self->vertical_speed_44() = top_vertical_speed;
    add_speed_to_y:
        JOIN(0x80122D44, 9);
        {
            const s16 speed = self->vertical_speed_44();
            self->fine_y() = self->fine_y() + (s32(speed) << 8);
        }
        v0 = self->factors_7A()->y();
        if (s16(v0) >= y_factor_limit) goto look_for_contact;
        BLOCK(0x80122D68, 2);
        self->factors_7A()->y() = s16(v0 + y_factor_step);
    look_for_contact:
        JOIN(0x80122D70, 2);
        CALL(kind_five_contact_pass(self), 0x80122D78, 2);  // stage G: "the contact scan"
        CALL(grid_ground_probe(self), 0x80122D80, 2);       // stage G: "the contact probe"
        count = 0;
        if (v0 == 0) goto each_frame;
        BLOCK(0x80122D88, 1);
        self->heading() = 0;
        RUN(0x80122D8C, 0x80122E0C, place_ring());
        BLOCK(0x80122E18, 2);
        self->countdown() = shrinking_frames;
    next_phase:
        JOIN(0x80122E20, 3);
        self->phase_byte_05() = self->phase_byte_05() + 1;
        goto each_frame;

    shrink:
        BLOCK(0x80122E2C, 2);
        CALL(resident_80077B5C(self), 0x80122E34, 7);
        if (--self->countdown() != 0) goto shrink_step;
        BLOCK(0x80122E50, 1);
        self->lifecycle_byte() = Life::finishing;
    shrink_step:
        JOIN(0x80122E54, 9);
        self->factors_7A()->x() = s16(self->factors_7A()->x() - shrink_x);
        self->factors_7A()->z() = s16(self->factors_7A()->z() - shrink_yz);
        self->factors_7A()->y() = s16(self->factors_7A()->y() - shrink_yz);

    each_frame:
        JOIN(0x80122E78, 2);
        CALL(resident_8007778C(self), 0x80122E80, 2);
        goto leave;

    finish_call:
        BLOCK(0x80122E88, 2);
        CALL(resident_8007A624(self), 0x80122E90);
    leave:
        BLOCK(0x80122E90, 6);
        return frame.ret();
    }
}

/// The ring of four effects as a routine of its own; nothing here calls it. v0 is 0.
Answer ring() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr Ref<TwoRoleObject> self{s1};
    constexpr Int count{s2};

    ROUTINE(0x80122EA8, 8) {
        frame.open();
        self = a0;
        count = 0;
        self->heading() = 0;
        RUN(0x80122EC8, 0x80122F48, place_ring());
        BLOCK(0x80122F54, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::piece_emitter

BODY(stage_g, func_80122AC4, stage_g::piece_emitter::behaviour());
BODY(stage_g, func_80122EA8, stage_g::piece_emitter::ring());
