// Stage G's ground probe for its object set: while an object's contact flag is 0 it moves the object 32 down and looks
// for a floor under it, ahead of it and behind it; a contact on the special surface can change the object's type.
#include "game/actor_set.h"
#include "game/progress.h"

namespace stage_g::ground_probe {
namespace {

/// A grid cell without planes: the object stands on it at a fixed height.
constexpr u8 empty_cell = 0xFF;
constexpr s16 empty_cell_y = -2060, empty_cell_floor_height = -1920;

/// A contact on this surface changes the type of an object of type 0 or 1 to 6, while progress_800BF816 is nonzero
/// and progress_800BF817 is 7.
constexpr s16 special_surface = 0x2009;
constexpr u8 byte_817_value = 7, changed_type = 6;
constexpr u8 last_type_changed = 1;

constexpr s16 move_down = 32;  // added to the integer half of y before the first probe
constexpr s16 far_z = 11000;
constexpr u16 beyond_far_z = 0x800;  // reported as the surface code while the object stands there

/// Sets the probe offset to (x, the height offset, z): x first, then the height offset is read before z is stored.
void set_probe_offset(Ref<ShortVector> offsets, Ref<ActorSetActor> self, s32 x, s32 z) {
    offsets->x() = x;
    const u16 height = u16(self->probe_height_offset());
    offsets->z() = z;
    offsets->y() = height;
}

Answer probe_ground() {
    constexpr Frame frame{48, 16, s1, ra, s5, s4, s3, s2, s0};
    constexpr Ref<ActorSetActor> self{s1};
    constexpr Ref<ShortVector> offsets{s2};
    constexpr Int position{s3}, scratch_base{s5}, reach{s0}, ahead_x{s0}, ahead_z{s4}, contact_flag{v0};
    constexpr Var<s16> flags_half{v1};
    constexpr Var<u16> surface{v1};

    ROUTINE(0x8010B634, 13) {
        frame.open();
        self = a0;
        scratch_base = scratchpad;
        offsets = probe_offset;
        contact_flag = self->contact_flag_29();
        self->surface_code() = 0;
        if (contact_flag != 0) goto flag_set;

        BLOCK(0x8010B668, 5);
        {
            const u16 y = u16(self->y());
            flags_half = self->flags_half();
            self->y() = y + move_down;
        }
        if (flags_half < 0) goto negative_flags_half;
        BLOCK(0x8010B67C, 3);
        reach = self->reach();
        position = word(self->position());
        goto centre;
    negative_flags_half:
        BLOCK(0x8010B688, 8);
        reach = s16(self->reach()) / 2;
        position = word(self->position());

    centre:
        JOIN(0x8010B6A8, 10);
        set_probe_offset(offsets, self, 0, 0);
        CALL(ground_height_query(position, offsets, 1), 0x8010B6D0, 4);
        self->contact_flag_29() = u8(v0);
        if (u8(v0) != 0) goto found;

        BLOCK(0x8010B6E0, 3);
        CALL(resident_sin(self->heading()), 0x8010B6EC, 7);
        ahead_z = mul(-s32(v0), s16(reach)) >> 12;
        CALL(resident_cos(self->heading()), 0x8010B708, 11);
        ahead_x = mul(v0, s16(reach)) >> 12;
        set_probe_offset(offsets, self, ahead_x, ahead_z);
        CALL(ground_height_query(position, offsets, 1), 0x8010B734, 4);
        self->contact_flag_29() = u8(v0);
        if (u8(v0) != 0) goto found;

        BLOCK(0x8010B744, 9);
        set_probe_offset(offsets, self, -ahead_x, -ahead_z);
        CALL(ground_height_query(position, offsets, 1), 0x8010B768, 4);
        self->contact_flag_29() = u8(v0);
        if (u8(v0) != 0) goto found;
        BLOCK(0x8010B778, 4);
        reported_floor_height = query_floor_height;
        goto leave;

    found:
        BLOCK(0x8010B788, 4);
        if (self->contact_flag_29() == empty_cell) {
            BLOCK(0x8010B798, 6);
            self->y() = empty_cell_y;
            reported_floor_height = empty_cell_floor_height;
        } else {
            BLOCK(0x8010B7B0, 3);
            reported_floor_height = query_floor_height;
        }
        JOIN(0x8010B7BC, 5);
        if (object_gate_byte != 0) goto take_surface;
        BLOCK(0x8010B7D0, 4);
        if (self->main_state() == ActorSetMode::main_state_4) goto take_surface;
        BLOCK(0x8010B7E0, 5);
        if (self->type() > last_type_changed) goto take_surface;
        BLOCK(0x8010B7F4, 4);
        if (s16(query_surface_code) != special_surface) goto take_surface;
        BLOCK(0x8010B804, 6);
        if (progress_800BF816 == 0) goto clear_surface;
        BLOCK(0x8010B81C, 4);
        if (progress_800BF817 != byte_817_value) goto clear_surface;
        BLOCK(0x8010B82C, 5);
        self->type() = changed_type;
        self->sub_state() = 0;
        self->byte_07() = 1;
    clear_surface:
        JOIN(0x8010B840, 1);
        query_surface_code = 0;
        JOIN(0x8010B844, 1);
        JOIN(0x8010B848, 1);

    take_surface:
        JOIN(0x8010B84C, 7);
        surface = query_surface_code;
        contact_flag = self->contact_flag_29();
        self->surface_code() = surface;
        contact_flag = contact_flag & 1;
        self->contact_flag_29() = contact_flag;
        if (contact_flag != 1) goto leave;
        BLOCK(0x8010B868, 4);
        self->vertical_speed_50() = 0;
        self->contact_flag_29() = GroundContact::on_ground;
        goto leave;

    flag_set:
        BLOCK(0x8010B878, 5);
        if (self->z() > far_z) {
            BLOCK(0x8010B88C, 1);
            self->surface_code() = beyond_far_z;
        }
    leave:
        JOIN(0x8010B890, 10);
        v0 = self->contact_flag_29();
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::ground_probe

BODY(stage_g, func_8010B634, stage_g::ground_probe::probe_ground());
