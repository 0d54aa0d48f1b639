// The thrown piece: a piece of a parent record that flies a 33-frame ballistic arc, sets event_step to 3 at the
// arc's end, then stays fixed to a point of the parent until event_step reaches 4, when it retires and hands itself
// to resident_8004B0D8.
#include "game/game.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-k/objects.h"

namespace stage_k::thrown_piece {
namespace {

/// The record that the parent links at +0xDC: its halves +0x2C, +0x30 and +0x34 are read as a position.
struct LinkedRecord : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
};

/// The record that the piece is fixed to: its orientation block, and the record whose position it takes.
struct PieceParent : OrientedActor {
    FIELD(Ptr<LinkedRecord>, linked_record, 0xDC)
};

struct ThrownPiece : KindObject {
    FIELD(Ptr<PieceParent>, parent, 0x10)
    FIELD(s16, arc_frames, 0x40)  // left after this frame; the arc ends when it reaches -1
    FIELD(s16, vertical_acceleration, 0x50)
    NESTED(ShortVector, attachment_offset, 0x60)
};

enum Phase : u8 { set_up_phase, arc_phase, attached_phase };

constexpr s16 start_vertical_speed = -12288, arc_acceleration = 640, arc_frames = 32, z_step = 5;
constexpr s16 attachment_x = 64, attachment_y = -16, attachment_z = 0;
/// The event_step value that the arc's end sets, and the one from which the attached piece retires.
constexpr u8 arc_end_step = 3, retire_step = 4;

/// a0: the piece. One frame of its arc or of its attachment.
Answer move_thrown_piece() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ThrownPiece> self{s0};
    constexpr Ref<PieceParent> parent{s1};
    constexpr Ref<LinkedRecord> linked_record{v1};
    constexpr Int phase{v1}, frames_left{v0};

    ROUTINE(0x801115A4, 12) {
        frame.open();
        self = a0;
        parent = self->parent();
        phase = self->phase();
        if (phase == arc_phase) goto arc;
        BLOCK(0x801115D4, 2);
        if (phase >= attached_phase) goto above_arc;
        BLOCK(0x801115DC, 2);
        if (phase == set_up_phase) goto set_up;
        BLOCK(0x801115E4, 2);
        goto finish;

    above_arc:
        BLOCK(0x801115EC, 2);
        if (phase == attached_phase) goto attached;
        BLOCK(0x801115F4, 2);
        goto finish;

    set_up:
        BLOCK(0x801115FC, 12);
        self->vertical_speed() = start_vertical_speed;
        self->vertical_acceleration() = arc_acceleration;
        self->arc_frames() = arc_frames;
        self->attachment_offset()->x() = attachment_x;
        self->phase() = arc_phase;
        self->attachment_offset()->y() = attachment_y;
        self->attachment_offset()->z() = attachment_z;

    arc:
        JOIN(0x8011162C, 20);
        self->z() = self->z() - z_step;
        {
            const s32 y = self->fine_y();
            self->fine_y() = y + (s32(self->vertical_speed()) << 8);
        }
        {
            const s16 speed = self->vertical_speed();
            self->vertical_speed() = speed + self->vertical_acceleration();
        }
        self->arc_frames() = self->arc_frames() - 1;
        frames_left = self->arc_frames();
        if (s32(frames_left) != -1) goto finish;
        BLOCK(0x8011167C, 7);
        self->phase() = self->phase() + 1;
        stage_k_event_step = arc_end_step;
        goto finish;

    attached:
        BLOCK(0x80111698, 6);
        if (stage_k_event_step < retire_step) goto follow;
        BLOCK(0x801116B0, 4);
        self->lifecycle_byte() = Life::retiring;
        CALL(resident_8004B0D8(self), 0x801116C0, 2);
        goto finish;

    follow:
        BLOCK(0x801116C8, 5);
        CALL(resident_80084470(parent->orientation(), self->attachment_offset(), offset_results), 0x801116DC, 17);
        linked_record = parent->linked_record();
        {
            const s16 x = linked_record->x();
            self->x() = x + offset_results->x();
        }
        self->y() = linked_record->y();  // the turned offset's y is not added
        {
            const s16 z = linked_record->z();
            self->z() = z + offset_results->z();
        }

    finish:
        BLOCK(0x80111720, 1);
        v0 = 1;
        JOIN(0x80111724, 1);
        self->byte_01() = v0;
        JOIN(0x80111728, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::thrown_piece

BODY(stage_k, func_801115A4, stage_k::thrown_piece::move_thrown_piece());
