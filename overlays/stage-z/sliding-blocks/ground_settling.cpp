// A block falls a step and settles on the ground: three points of its lower edge, turned by its tilt, are probed, and
// the probes that answer 1 choose the point that is handed to resident_800455C0. A block that rests breaks, unless the
// ground, its kind or a flag forbids it.
#include "overlays/stage-z/sliding-blocks/blocks.h"

using namespace sliding_blocks;

namespace {

constexpr Table<u32> choices{0x80109D4C};
constexpr u16 no_break_ground = 0x0F00;
constexpr s32 fall_step = 16, corner_less = 70, tilting_speed = 768;
constexpr u8 fixed_floor_zone = 1;
constexpr s32 floor_first_z = 11001, floor_z_span = 599, floor_y = -9184;
constexpr s32 probe_answer_1 = 1, probe_breaks = 2;

constexpr Ref<SlidingBlock> self{s4};
constexpr Int bottom{s3}, sine{s5}, cosine{s6}, corner{s7}, centre_probe{fp};
constexpr Int plus_w_bit{s0}, minus_w_bit{s1}, choice{s2}, answer{v0};
constexpr Local<s32> bottom_cos{16}, bottom_sin{20};

s16 shifted(s32 sum) { return s16(sum >> 12); }

/// Leaves a0-a3 for a probe of the point (along, bottom), turned by the tilt angle.
void turned_point(s32 along) {
    const s32 along_cos = mul(along, cosine);
    a1 = shifted(along_cos - bottom_sin);
    const s32 along_sin = mul(along, sine);
    a2 = shifted(bottom_cos + along_sin);
    a0 = self;
    a3 = self->ground_reference();
}

void break_block() {
    self->main_state() = BlockMainState::breaking;
    self->state() = 0;
    self->sub_state() = 0;
    self->damage() = breaking_damage_value;
    self->flags() = ActorFlag::flag_0x02;
}

Answer settle_block_on_ground_body() {
    constexpr Frame frame{64, 24, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Int y{v0}, z{v1}, speed{v1};

    ROUTINE(0x8012A244, 17) {
        frame.open();
        self = a0;
        if (self->landing() & Landing::skip_settling) goto result;
        BLOCK(0x8012A288, 10);
        y = u16(self->y()) + fall_step + (self->fall() >> 4);
        self->y() = y;
        if (self->zone() == fixed_floor_zone) {
            BLOCK(0x8012A2B0, 5);
            z = self->z();
            if (word(z - floor_first_z) < floor_z_span) {
                BLOCK(0x8012A2C4, 2);
                if (s16(y) >= floor_y) {
                    BLOCK(0x8012A2CC, 4);
                    self->y() = floor_y;
                    JOIN(0x8012A2DC, 5);
                    self->landing() = self->landing() | Landing::on_ground;
                    goto result;
                }
            }
        }
        BLOCK(0x8012A2F0, 7);
        corner = s16(u16(self->extent()) - corner_less);
        bottom = s16(u16(self->half_86()) - u16(self->half_84()));
        CALL(resident_cos(self->tilt()), 0x8012A30C, 3);
        CALL(resident_sin(self->tilt()), 0x8012A318, 7);
        choice = shifted(-mul(bottom, answer));  // the first probe's x, kept over the calls
        CALL(resident_sin(self->tilt()), 0x8012A334, 3);
        sine = answer;
        CALL(resident_cos(self->tilt()), 0x8012A340, 11);
        cosine = answer;
        bottom_cos = mul(bottom, cosine);
        a1 = choice;
        a2 = shifted(bottom_cos);
        a0 = self;
        a3 = self->ground_reference();
        CALL(resident_800492B0(), 0x8012A36C, 27);
        centre_probe = answer;
        bottom_sin = mul(bottom, sine);
        turned_point(corner);
        CALL(resident_800492B0(), 0x8012A3D8, 3);
        plus_w_bit = 0;
        if (answer == probe_answer_1) {
            BLOCK(0x8012A3E4, 1);
            plus_w_bit = 2;
        }
        JOIN(0x8012A3E8, 21);
        turned_point(-corner);
        CALL(resident_800492B0(), 0x8012A43C, 3);
        minus_w_bit = 0;
        if (answer == probe_answer_1) {
            BLOCK(0x8012A448, 2);
            minus_w_bit = 4;
        }
        JOIN(0x8012A450, 3);
        choice = (centre_probe == probe_answer_1) | plus_w_bit | minus_w_bit;
        JOIN(0x8012A45C, 7);
        JUMP(choices[choice])
        CASE(0x8012A478, 3) {
            answer = 0;
            if (centre_probe == probe_breaks) {
                BLOCK(0x8012A484, 6);
                break_block();
                answer = 0;
            }
            goto exit;
        }
        CASE(0x8012A49C, 3) {
            choice = corner;
            goto settle_at;
        }
        CASE(0x8012A4A8, 4) {
            choice = corner;
            if (self->speed() >= 0) goto settle_at;
            BLOCK(0x8012A4B8, 2);
            choice = -corner;
            goto settle_at;
        }
        CASE(0x8012A4C0, 3) {
            choice = -corner;
        settle_at:
            BLOCK(0x8012A4CC, 19);
            turned_point(choice);
            goto rest;
        }
        CASE(0x8012A518, 11) {
            a1 = shifted(-bottom_sin);
            a2 = shifted(bottom_cos);
        }
        END_JUMP_WITH_WORD
    rest:
        JOIN(0x8012A544, 7);
        a0 = self;
        a3 = self->ground_reference();
        CALL(resident_800455C0(), 0x8012A560, 2);
        if (!answer) goto result;
        BLOCK(0x8012A568, 5);
        self->landing() = self->landing() | Landing::on_ground;
        CALL(resident_80049674(self), 0x8012A57C, 6);
        self->ground_reference() = scratch_1F8001A0;
        speed = self->speed();
        if (speed < 0) {
            BLOCK(0x8012A594, 1);
            speed = -speed;
        }
        JOIN(0x8012A598, 3);
        if (speed >= tilting_speed) {
            BLOCK(0x8012A5A4, 4);
            self->tilt() = scratch_1F8001A2;
        }
        JOIN(0x8012A5B4, 6);
        if (scratch_1F8001A6 & no_break_ground) goto result;
        BLOCK(0x8012A5CC, 5);
        if (self->variant() & BlockVariant::no_ground_break) goto result;
        BLOCK(0x8012A5E0, 3);
        if ((self->variant() & BlockVariant::kind_mask) == kind_24) goto result;
        BLOCK(0x8012A5EC, 5);
        break_block();
    result:
        BLOCK(0x8012A600, 1);
        answer = self->landing();
    exit:
        BLOCK(0x8012A604, 12);
        return frame.ret(answer);
    }
}

}  // namespace

BODY(stage_z, func_8012A244, settle_block_on_ground_body());
