// Draw set-ups of stage E's objects: each loads the point of its object into the coprocessor and, when
// resident_800317CC answers 0, hands words of the record to a resident drawing routine, with scale words from the
// object's own factors where it has them. Also the set-up that passes a fixed address in overlay data with the record's
// position and triple, and the sprite at an offset point of an actor.
#include "game/contact.h"
#include "game/draw.h"
#include "game/effects.h"
#include "game/resources.h"

namespace stage_e::draw_set_ups {
namespace {

/// The word that +0x68 points to.
struct PointedWord : Record {
    FIELD(u32, value, 0)
};

/// An object whose words go to resident_80027A4C.
struct DrawnObject : Actor {
    FIELD(u32, word_60, 0x60)    // a0 of resident_80027A4C
    FIELD(u32, answer_64, 0x64)  // what resident_80027A4C gives back
    FIELD(Ptr<PointedWord>, pointed_word, 0x68)
    FIELD(u32, word_6C, 0x6C)        // stored into scratchpad 0x1F800090
    FIELD(u32, word_70, 0x70)        // a1 of resident_80027A4C
    FIELD(u32, scale_factors, 0x70)  // two 8.8 factors: the high half for 0x1F800088, the low half for 0x1F800084
};

/// An object with a byte sequence of indices into a word table; bit 7 set marks the last byte. The routine stores the
/// next byte's address in +0x68 (0 after the last); +0x64 itself is not advanced here.
struct SequencedObject : Actor {
    FIELD(u32, scale_factors, 0x60)  // laid out as DrawnObject::scale_factors
    FIELD(Ptr<Record>, current_byte, 0x64)
    FIELD(Ptr<Record>, next_byte, 0x68)
    FIELD(u32, word_table, 0x6C)
};

struct FixedDataDrawn : Actor {
    NESTED(ShortVector, triple_48, 0x48)
    FIELD(s16, half_4E, 0x4E)
    FIELD(u32, word_50, 0x50)
};

constexpr Address fixed_data = 0x80137D94;
constexpr u8 last_byte_bit = 0x80;

/// The object's whole-unit position, staged in the frame and loaded into the coprocessor's first vector.
void load_position(Ptr<Actor> self, Ptr<ShortVector> point) {
    point->x() = self->x();
    point->y() = self->y();
    point->z() = self->z();
    gte::load(gte::VXY0, point->xy_word());
    gte::load(gte::VZ0, point->z_word());
}

/// A scale word from the base scale S and an 8.8 factor, for 0x1F800084 or 0x1F800088.
u32 scaled(s32 base_scale, u32 factor) { return u32(mul(base_scale, factor)) >> 8; }

/// The object's point loaded and, unless resident_800317CC answers nonzero, its words +0x60 and +0x70 handed to
/// resident_80027A4C, whose answer goes to +0x64.
Answer draw_with_words() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr Ref<DrawnObject> self{s0};
    constexpr LocalRecord<ShortVector> point{16};

    ROUTINE(0x8012E5F8, 7) {
        frame.open();
        self = a0;
        CALL(resident_800329E0(6), 0x8012E614, 14);
        load_position(self, point);
        CALL(resident_800317CC(0), 0x8012E64C, 2);
        if (v0 == 0) goto draw;
        BLOCK(0x8012E654, 2);
        CALL(resident_80031780(self), 0x8012E65C, 2);
        goto leave;
    draw:
        BLOCK(0x8012E664, 9);
        {
            const s32 base_scale = sprite_scale_pair[0];
            scratch_1F800090 = 0;
            sprite_scale_pair[1] = base_scale;
        }
        CALL(resident_80027A4C(self->word_60(), self->word_70()), 0x8012E688, 1);
        self->answer_64() = v0;
    leave:
        JOIN(0x8012E68C, 5);
        return frame.ret();
    }
}

/// The same, with the scale words from +0x70, scratchpad 0x1F800090 from +0x6C and a1 taken from where +0x68 points;
/// nothing while +0x60 is 0.
Answer draw_with_pointed_word() {
    constexpr Frame frame{48, 24, s0, s1, s2, s3, ra};
    constexpr Ref<DrawnObject> self{s0};
    constexpr Int word{s1}, factors{s2};
    constexpr LocalRecord<ShortVector> point{16};

    ROUTINE(0x8012E974, 11) {
        frame.open();
        self = a0;
        word = self->word_60();
        factors = self->scale_factors();
        if (word == 0) goto leave;
        BLOCK(0x8012E9A0, 14);
        load_position(self, point);
        CALL(resident_800329E0(6), 0x8012E9D8, 2);
        CALL(resident_800317CC(-50), 0x8012E9E0, 2);
        if (v0 != 0) goto leave;
        BLOCK(0x8012E9E8, 26);
        {
            const s32 base_scale = sprite_scale_pair[0];
            sprite_scale_pair[1] = scaled(base_scale, u32(factors) >> 16);
            sprite_scale_pair[0] = scaled(base_scale, u32(factors) & 0xFFFF);
        }
        effects::clear_far_colour();
        scratch_1F800090 = self->word_6C();
        CALL(resident_80027A4C(word, self->pointed_word()->value()), 0x8012EA50, 1);
        self->answer_64() = v0;
    leave:
        JOIN(0x8012EA54, 7);
        return frame.ret();
    }
}

/// The table word of the current sequence byte to resident_800328EC, with scale words from the object; the next
/// byte's address, or 0 after the last, goes to +0x68.
Answer index_sequence_drawing() {
    constexpr Frame frame{48, 24, s0, s1, s2, s3, s4, ra};
    constexpr Ref<SequencedObject> self{s0};
    constexpr Int index_at{s1}, index{s2}, factors{s3};
    constexpr LocalRecord<ShortVector> point{16};

    ROUTINE(0x8012E868, 10) {
        frame.open();
        self = a0;
        factors = self->scale_factors();
        index_at = self->current_byte();
        if (index_at == 0) goto leave;
        BLOCK(0x8012E890, 5);
        index = at<u8>(index_at);
        if ((index & last_byte_bit) == 0) goto more;
        BLOCK(0x8012E8A4, 3);
        self->next_byte() = 0;
        index = index & ~last_byte_bit & 0xFF;
        goto load_point;
    more:
        BLOCK(0x8012E8B0, 3);
        self->next_byte() = index_at + 1;
    load_point:
        JOIN(0x8012E8BC, 17);
        load_position(self, point);
        CALL(resident_800329E0(6), 0x8012E900, 2);
        CALL(resident_800317CC(0), 0x8012E908, 2);
        if (v0 != 0) goto leave;
        BLOCK(0x8012E910, 17);
        {
            const s32 base_scale = sprite_scale_pair[0];
            sprite_scale_pair[1] = scaled(base_scale, u32(factors) >> 16);
            const u32 table_word = Table<u32>{self->word_table()}[index];
            sprite_scale_pair[0] = scaled(base_scale, u32(factors) & 0xFFFF);
            a0 = table_word;
        }
        return leave_to_callee(resident_800328EC(a0), 0x8012E954);
    leave:
        BLOCK(0x8012E954, 8);
        return frame.ret();
    }
}

/// A black far colour, the record's position and triple to resident_800318A0, then resident_80027768 for a fixed
/// address in overlay data.
Answer draw_with_fixed_data() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FixedDataDrawn> self{s0};

    ROUTINE(0x8012EC08, 18) {
        frame.open();
        self = a0;
        effects::clear_far_colour();
        scratch_1F800090 = self->word_50();
        CALL(resident_800318A0(self->position(), resident_800A1CD4, self->triple_48()), 0x8012EC50, 6);
        CALL(resident_80027768(fixed_data, self->half_4E(), self->y(), 0), 0x8012EC68, 4);
        return frame.ret();
    }
}

/// Unless byte 0x800BF873 is set: the actor's position shifted by the point (0, 128, -128) turned by the rotation of
/// its part record, projected, and one sprite with a random parameter handed to resident_8002E680.
Answer sprite_at_offset_point() {
    constexpr Frame frame{32, 24, ra};
    constexpr Ref<Actor> self{a2};
    constexpr LocalRecord<ShortVector> point{16};
    constexpr Int z{a1}, random{v0};

    ROUTINE(0x8012E4B4, 6) {
        frame.open();
        self = a0;
        if (progress_800BF873 != 0) goto leave;
        BLOCK(0x8012E4CC, 52);
        point->x() = self->x() - (self->part(0)->transform_block()->element(0, 2) >> 5);
        point->y() = self->y() - (self->part(0)->transform_block()->element(1, 2) >> 5);
        point->z() = self->z() - (self->part(0)->transform_block()->element(2, 2) >> 5);
        point->x() = point->x() + (self->part(0)->transform_block()->element(0, 1) >> 5);
        point->y() = point->y() + (self->part(0)->transform_block()->element(1, 1) >> 5);
        z = point->z() + (self->part(0)->transform_block()->element(2, 1) >> 5);
        point->z() = z;
        CALL(resident_800329E0(6), 0x8012E59C, 5);
        gte::load(gte::VXY0, point->xy_word());
        gte::load(gte::VZ0, point->z_word());
        CALL(resident_800317CC(-32), 0x8012E5B0, 2);
        if (v0 != 0) goto leave;
        BLOCK(0x8012E5B8, 4);
        sprite_scale_pair[1] = s32(sprite_scale_pair[0]);
        CALL(resident_rand(), 0x8012E5C8, 8);
        {
            const s32 parameter = (random & 0x3F) + 64;
            CALL(resident_8002E680(0, 48, (parameter << 8) | parameter, 0), 0x8012E5E8);
        }
    leave:
        BLOCK(0x8012E5E8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::draw_set_ups

BODY(stage_e, func_8012E5F8, stage_e::draw_set_ups::draw_with_words());
BODY(stage_e, func_8012E974, stage_e::draw_set_ups::draw_with_pointed_word());
BODY(stage_e, func_8012E868, stage_e::draw_set_ups::index_sequence_drawing());
BODY(stage_e, func_8012EC08, stage_e::draw_set_ups::draw_with_fixed_data());
BODY(stage_e, func_8012E4B4, stage_e::draw_set_ups::sprite_at_offset_point());
