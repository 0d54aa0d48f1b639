// The attached companion: a record that another actor keeps beside itself. Each running frame it stands at the anchor
// point of the record that its parent names, offset by a scaled vector of that record, keeps its frame pointer cycling
// through its frame list and, while its parent is in state 1, copies its parent's byte +0x01.
#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::attached_companion {
namespace {

/// The anchor record: its anchor point and the offset vector that place the companion.
struct Anchor : Record {
    FIELD(s16, offset_x, 0x18)
    FIELD(s16, offset_y, 0x1E)
    FIELD(s16, offset_z, 0x24)
    FIELD(u16, x, 0x2C)
    FIELD(u16, y, 0x30)
    FIELD(u16, z, 0x34)
};

struct CompanionParent : Actor {
    FIELD(Ptr<Anchor>, anchor, 0xD8)
};

struct Companion : Actor {
    FIELD(u32, pair_60, 0x60)  // the u16 pair 48 and 128
    FIELD(u32, frame_pointer, 0x64)
    FIELD(u32, frame_list_pointer, 0x68)
    FIELD(u32, word_6C, 0x6C)
};

constexpr Address companion_frame_list = 0x80138BB4, word_6C_value = 0x80138B94;
constexpr u8 kind_active_value = 3, byte_0B_value = 32;
constexpr s16 contact_radius = 56, half_82 = 112, vertical_offset = 140, vertical_size = 240;
constexpr u32 set_up_pair = 0x00800030;
constexpr int offset_shift = 6;

Answer attached_companion_behaviour() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Companion> self{a0};
    constexpr Ref<CompanionParent> parent{a2};
    constexpr Int one{a3}, cell_60{a1}, state{v1}, value{v0};

    ROUTINE(0x80133D74, 12) {
        frame.open();
        state = self->main_state();
        one = 1;
        parent = self->parent();
        cell_60 = self + 0x60;
        if (state == Life::running) goto running;
        if (state == Life::set_up) goto set_up;
        if (state == Life::ending_2 || state == Life::ending) goto call_8007A624;
        goto leave;

    set_up:
        BLOCK(0x80133DC4, 27);
        self->kind_active_byte() = kind_active_value;
        self->contact_radius() = contact_radius;
        self->half_82() = half_82;
        self->vertical_offset() = vertical_offset;
        self->vertical_size() = vertical_size;
        self->byte_0B() = byte_0B_value;
        self->drawing() = index_sequence_drawing;
        self->pair_60() = set_up_pair;
        self->frame_list_pointer() = companion_frame_list;
        self->frame_pointer() = companion_frame_list;
        self->word_6C() = word_6C_value;
        self->main_state() = one;

    running:
        JOIN(0x80133E30, 58);
        if (object_gate_byte) goto leave;
        self->frame_pointer() = value = self->frame_list_pointer();
        if (value == 0) {
            self->frame_list_pointer() = companion_frame_list;
            self->frame_pointer() = companion_frame_list;
        }
        self->x() = parent->anchor()->x();
        self->y() = parent->anchor()->y();
        self->z() = parent->anchor()->z();
        self->x() = self->x() + (parent->anchor()->offset_x() >> offset_shift);
        self->y() = self->y() + (parent->anchor()->offset_y() >> offset_shift);
        self->z() = self->z() + (parent->anchor()->offset_z() >> offset_shift);
        if (parent->main_state() != one) goto leave;
        self->byte_01() = value = parent->byte_01();
        if (value == 0) goto leave;
        CALL(resident_80077E7C(self), 0x80133F18, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x80133F20, 2);
        CALL(resident_8007A624(self), 0x80133F28);

    leave:
        BLOCK(0x80133F28, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::attached_companion

BODY(stage_e, func_80133D74, stage_e::attached_companion::attached_companion_behaviour());
