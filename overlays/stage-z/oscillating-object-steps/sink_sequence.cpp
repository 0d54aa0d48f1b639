// The oscillating object's factor pulse and sink sequence, in its main state 2 (the floating object's touched state):
// it turns an angle and sets its factor from the cosine, takes the factor down and back up twice with a call of
// resident_8003116C at the end of each fall and rise, sets its kind's bit in progress byte 0x800BF9C9 and sinks.
#include "game/game.h"
#include "game/stage-z/floating_object.h"

namespace {

using stage_z::FloatingObject;

/// The parent's point above the object.
struct ParentRecord : Actor {
    FIELD(u16, point_x, 0x6E)
    FIELD(u16, point_y, 0x70)
    FIELD(u16, point_z, 0x72)
};

// start runs straight on into turning within one call. A whole run takes 72 calls: 24 of turning,
// 8 for each of two falls and two rises, and 16 of sinking.
enum Step : u8 { start, turning, falling, rising, sinking, idle, step_count };

constexpr Table<u32> steps{0x80109E1C};
constexpr int angle_step = 128, end_angle = 3072, factor_base = 4096, factor_step = 128;
constexpr int pulse_frames = 8, sink_frames = 16, sink_step = 40, point_height = 200, pulses = 2;
constexpr int id_133 = 133, value_1548 = 1548, value_minus_50 = -50;

constexpr Ref<FloatingObject> self{s0};
// A stack slot inside the routine's frame, so point_from_part may run only after frame.open and
// once self is loaded.
constexpr LocalRecord<Position> point{16};

/// The point of the resident_8003116C calls, from the part_record; only the whole halves are written.
void point_from_part() {
    point->x() = self->part_record()->x();
    point->y() = self->part_record()->y();
    point->z() = self->part_record()->z();
}

Answer factor_pulse_and_sink_sequence() {
    constexpr Frame frame{40, 32, s0, ra};
    // cosine, left and rises all name v0, so each value must be used before the next call or
    // assignment replaces it.
    constexpr Int step{v1}, cosine{v0}, left{v0}, rises{v0};

    STORES(0x8012CE78, 0x8012CE80, 0x8012CE98, 0x8012CEA8, 0x8012CEC8, 0x8012CECC, 0x8012CED8, 0x8012CEE8, 0x8012CEF8,
           0x8012CF08, 0x8012CF18, 0x8012CF28, 0x8012CF38, 0x8012CF44, 0x8012CF58, 0x8012CF70, 0x8012CF94, 0x8012CFA4,
           0x8012CFC0, 0x8012CFE4, 0x8012CFF8, 0x8012D00C, 0x8012D01C, 0x8012D024, 0x8012D038, 0x8012D04C, 0x8012D064,
           0x8012D078, 0x8012D088, 0x8012D0A4, 0x8012D0B4);
    ROUTINE(0x8012CE34, 9) {
        frame.open();
        self = a0;
        step = self->step_byte_06();
        if (word(step) >= step_count) goto exit;
        BLOCK(0x8012CE58, 7);
        JUMP(steps[step])
        CASE(0x8012CE74, 10) {
            self->angle() = 0;
            ++self->step_byte_06();
            ENTRY(0x8012CE84, 6);
            // The new angle stays in a0 because resident_cos takes it from there; the call is
            // written without an argument.
            a0 = (self->angle() + angle_step) & 0xFFF;
            self->angle() = a0;  // in the call's delay slot
            CALL(resident_cos(), 0x8012CE9C, 7);
            self->factor() = (cosine >> 2) + factor_base;
            // An exact match works because the angle starts at 0 and moves by 128, reaching 3072
            // on the 24th call. A step that does not land on 3072 would wrap at 4096 and keep
            // turning.
            if (self->angle() != end_angle) goto exit;
            BLOCK(0x8012CEB8, 9);
            self->frame_counter() = pulse_frames;
            self->rises() = 0;
            ++self->step_byte_06();  // in the call's delay slot
            CALL(resident_80074590(id_133, 0, 0), 0x8012CEDC, 12);
            {
                // Written once, as turning ends, so parent must point to a valid record by then.
                // The height wraps in 16 bits: a y of 100 stores 0xFF9C, which is -100 when read
                // as signed.
                const Ptr<ParentRecord> parent_record = self->parent().as<ParentRecord>();
                parent_record->point_x() = self->x();
                parent_record->point_y() = u16(self->y()) - point_height;
                parent_record->point_z() = self->z();
            }
        }
        CASE(0x8012CF0C, 7) {
            // The counter is stored before it is tested, so 8 gives seven plain falls and an
            // eighth that also changes step.
            if ((left = self->frame_counter() = u16(self->frame_counter() - 1)) != 0) goto fall;
            BLOCK(0x8012CF28, 19);
            self->frame_counter() = pulse_frames;
            ++self->step_byte_06();
            point_from_part();
            CALL(resident_8003116C(value_1548, word(point), value_minus_50), 0x8012CF74, 4);
            CALL(resident_80074590(id_133, 0, 0), 0x8012CF84);
        fall:
            BLOCK(0x8012CF84, 5);
            // The eighth call comes through here too, so a fall takes off 8 * 128 = 1024 in full
            // and the next rise gives the same amount back.
            self->factor() = self->factor() - factor_step;
        }
        CASE(0x8012CF98, 7) {
            if ((left = self->frame_counter() = u16(self->frame_counter() - 1)) != 0) goto rise;
            BLOCK(0x8012CFB4, 9);
            // The count goes up at the end of a rise: 1 sends the sequence back for a second fall,
            // 2 starts the sinking.
            rises = self->rises() = s16(self->rises() + 1);
            if (rises >= pulses) {
                BLOCK(0x8012CFD8, 14);
                self->frame_counter() = sink_frames;
                ++self->step_byte_06();
                // The OR keeps the bits of other kinds; kind 3 sets 0x08. A byte has room for
                // kinds 0 to 7.
                progress_800BF9C9 = progress_800BF9C9 | (1 << (self->kind_03() & 31));
                goto call_8003116C;
            }
            BLOCK(0x8012D010, 2);
            if (rises == 1) {
                BLOCK(0x8012D018, 4);
                self->frame_counter() = pulse_frames;
                --self->step_byte_06();
            }
        call_8003116C:
            JOIN(0x8012D028, 16);
            point_from_part();
            CALL(resident_8003116C(value_1548, word(point), value_minus_50), 0x8012D068);
        rise:
            BLOCK(0x8012D068, 5);
            // The call that ends a rise still adds its 128, otherwise the factor would stay 128
            // short after each pulse.
            self->factor() = self->factor() + factor_step;
        }
        CASE(0x8012D07C, 7) {
            if ((self->frame_counter() = u16(self->frame_counter() - 1)) == 0) {
                BLOCK(0x8012D098, 4);
                ++self->step_byte_06();
            }
            JOIN(0x8012D0A8, 4);
            // The call that moves on to idle also sinks, so the total is 16 * 40 = 640 added to y.
            self->y() = u16(self->y()) + sink_step;
        }
        // These addresses are the turning entry inside the start case and the common exit, which
        // is why turning and idle have no case of their own.
        ALSO(0x8012CE84);
        ALSO(0x8012D0B8);
        END_JUMP_WITH_WORD
    exit:
        JOIN(0x8012D0B8, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012CE34, factor_pulse_and_sink_sequence());
