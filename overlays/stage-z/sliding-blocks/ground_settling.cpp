// A block falls a step and settles on the ground: three points of its lower edge, turned by its tilt, are probed, and
// the probes that answer 1 choose the point that is handed to resident_800455C0. A block that rests breaks, unless the
// ground, its kind or a flag forbids it.
#include "overlays/stage-z/sliding-blocks/blocks.h"

using namespace sliding_blocks;

namespace {

// Moves a block down one step, looks for ground under it, and answers its landing flags, or 0 when
// no point was chosen to settle on. The sine and cosine of the tilt are kept over the calls,
// because the corner probes and the final settling build their points from them. A block can break
// in two places: when no point is chosen and the middle probe answers 2, and after it has come to
// rest. Both only set up the breaking state, whose effects are left to the behaviour routine.
constexpr Table<u32> choices{0x80109D4C};
constexpr u16 no_break_ground = 0x0F00;
constexpr s32 fall_step = 16, corner_less = 70, tilting_speed = 768;
constexpr u8 fixed_floor_zone = 1;
constexpr s32 floor_first_z = 11001, floor_z_span = 599, floor_y = -9184;
constexpr s32 probe_answer_1 = 1, probe_breaks = 2;

constexpr Ref<BlockRecord> record{s4};
constexpr Int h{s3}, sa{s5}, ca{s6}, w{s7}, r1{fp};
// choice is one register with three uses in turn: the first probe's a1, the three-bit table index,
// and the signed offset of the chosen corner.
constexpr Int plus_w_bit{s0}, minus_w_bit{s1}, choice{s2}, answer{v0};
constexpr Local<s32> h_ca{16}, h_sa{20};

s16 shifted(s32 sum) { return s16(sum >> 12); }

/// Leaves a0-a3 for a probe of the point (v, h), turned by the tilt angle.
void turned_point(s32 v) {
    // h_ca and h_sa must already hold the products for the current tilt, and nothing may overwrite
    // a1 and a2 before the call that takes them. With ca 4096 and sa 0, v = 90 and h = 160 give a1
    // = 90 and a2 = 160.
    const s32 v_ca = mul(v, ca);
    a1 = shifted(v_ca - h_sa);
    const s32 v_sa = mul(v, sa);
    a2 = shifted(h_ca + v_sa);
    a0 = record;
    a3 = record->ground_reference();
}

void break_block() {
    // Sub-state and step go back to 0 so that the breaking state starts from its beginning.
    record->main_state() = BlockMainState::breaking;
    record->sub_state_05() = 0;
    record->step_06() = 0;
    record->damage() = breaking_damage_value;
    record->kind_active_byte() = ActorFlag::flag_0x02;
}

Answer settle_block_on_ground_body() {
    constexpr Frame frame{64, 24, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Int y{v0}, z{v1}, speed{v1}, sa1{v0}, r2{v0}, r3{v0};

    ROUTINE(0x8012A244, 17) {
        frame.open();
        record = a0;
        // With skip_settling set the block does not fall either, and the answer is nonzero because
        // it includes that flag.
        if (record->landing() & Landing::skip_settling) goto result;
        BLOCK(0x8012A288, 10);
        // The step is 16 plus a sixteenth of the accumulator: 80 gives 16 + 5 = 21. Larger y is
        // lower, as the floor clamp below relies on.
        y = u16(record->y()) + fall_step + (record->fall_accumulator() >> 4);
        record->y() = y;
        if (record->zone() == fixed_floor_zone) {
            BLOCK(0x8012A2B0, 5);
            z = record->z();
            // The unsigned compare passes z from 11001 to 11599, as smaller values wrap. In that
            // strip a block that has reached y -9184 is put back on it without a probe, so it
            // keeps its tilt and skips the break tests.
            if (word(z - floor_first_z) < floor_z_span) {
                BLOCK(0x8012A2C4, 2);
                if (s16(y) >= floor_y) {
                    BLOCK(0x8012A2CC, 4);
                    record->y() = floor_y;
                    JOIN(0x8012A2DC, 5);
                    record->landing() = record->landing() | Landing::on_ground;
                    goto result;
                }
            }
        }
        BLOCK(0x8012A2F0, 7);
        // An extent of 160 puts the two corners at 90 and -90 along the edge.
        w = s16(u16(record->extent()) - corner_less);
        h = s16(u16(record->extents(3)) - u16(record->extents(2)));
        CALL(resident_cos(record->tilt()), 0x8012A30C, 3);
        CALL(resident_sin(record->tilt()), 0x8012A318, 7);
        choice = shifted(-mul(h, sa1));  // the first probe's x, kept over the calls
        CALL(resident_sin(record->tilt()), 0x8012A334, 3);
        sa = answer;
        CALL(resident_cos(record->tilt()), 0x8012A340, 11);
        ca = answer;
        h_ca = mul(h, ca);
        a1 = choice;
        a2 = shifted(h_ca);
        a0 = record;
        a3 = record->ground_reference();
        CALL(resident_800492B0(), 0x8012A36C, 27);
        // Kept in a saved register because two more probes follow before it is used, for the table
        // index and for the break test.
        r1 = answer;
        h_sa = mul(h, sa);
        turned_point(w);
        CALL(resident_800492B0(), 0x8012A3D8, 3);
        plus_w_bit = 0;
        if (r2 == probe_answer_1) {
            BLOCK(0x8012A3E4, 1);
            plus_w_bit = 2;
        }
        JOIN(0x8012A3E8, 21);
        turned_point(-w);
        CALL(resident_800492B0(), 0x8012A43C, 3);
        minus_w_bit = 0;
        if (r3 == probe_answer_1) {
            BLOCK(0x8012A448, 2);
            minus_w_bit = 4;
        }
        JOIN(0x8012A450, 3);
        // Bit 1 is the middle point, 2 the +w corner and 4 the -w corner, so middle and -w give 5
        // and the index stays within 0 to 7. A probe answer of 2 sets no bit.
        choice = (r1 == probe_answer_1) | plus_w_bit | minus_w_bit;
        JOIN(0x8012A45C, 7);
        JUMP(choices[choice])
        CASE(0x8012A478, 3) {
            answer = 0;
            if (r1 == probe_breaks) {
                BLOCK(0x8012A484, 6);
                break_block();
                answer = 0;
            }
            goto exit;
        }
        CASE(0x8012A49C, 3) {
            choice = w;
            goto settle_at;
        }
        CASE(0x8012A4A8, 4) {
            choice = w;
            // The sign of the speed picks the corner: zero and above takes +w, negative takes -w.
            if (record->speed() >= 0) goto settle_at;
            BLOCK(0x8012A4B8, 2);
            choice = -w;
            goto settle_at;
        }
        CASE(0x8012A4C0, 3) {
            choice = -w;
        settle_at:
            BLOCK(0x8012A4CC, 19);
            turned_point(choice);
            goto rest;
        }
        CASE(0x8012A518, 11) {
            // The middle point is (0, h) turned by the tilt, so the w terms drop out.
            a1 = shifted(-h_sa);
            a2 = shifted(h_ca);
        }
        END_JUMP_WITH_WORD
    rest:
        JOIN(0x8012A544, 7);
        a0 = record;
        a3 = record->ground_reference();
        CALL(resident_800455C0(), 0x8012A560, 2);
        if (!answer) goto result;
        BLOCK(0x8012A568, 5);
        record->landing() = record->landing() | Landing::on_ground;
        CALL(resident_80049674(record), 0x8012A57C, 6);
        record->ground_reference() = scratch_1F8001A0;
        speed = record->speed();
        // Only the size of the speed counts: -800 becomes 800 and takes the ground's angle, while
        // 500 keeps the old tilt.
        if (speed < 0) {
            BLOCK(0x8012A594, 1);
            speed = -speed;
        }
        JOIN(0x8012A598, 3);
        if (speed >= tilting_speed) {
            BLOCK(0x8012A5A4, 4);
            record->tilt() = scratch_1F8001A2;
        }
        JOIN(0x8012A5B4, 6);
        // One set bit within 0x0F00 is enough to keep the block whole, and it still answers
        // on_ground.
        if (scratch_1F8001A6 & no_break_ground) goto result;
        BLOCK(0x8012A5CC, 5);
        if (record->kind_byte() & KindByte::no_ground_break) goto result;
        BLOCK(0x8012A5E0, 3);
        if ((record->kind_byte() & KindByte::kind_mask) == kind_24) goto result;
        BLOCK(0x8012A5EC, 5);
        // Control runs on to the landing flags, so this break answers on_ground, unlike the break
        // on the path that settles on no point.
        break_block();
    result:
        BLOCK(0x8012A600, 1);
        answer = record->landing();
    exit:
        BLOCK(0x8012A604, 12);
        return frame.ret(answer);
    }
}

}  // namespace

BODY(stage_z, func_8012A244, settle_block_on_ground_body());
