// Phase-animated particle drawers, whose particles move on along a path by 64 phase units each time the frame counter
// advances: from a start point to an end point, or straight up or down from an actor; and a level step.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace {

using namespace effects;

constexpr int path_length = 1024, frame_entry_size = 8;

constexpr LocalRecord<ShortVector> point{16};
constexpr Int skip{v0};

/// The far colour goes black from a2, a3 and t0, which keep the zeros for the call that follows.
void clear_far_colour_from_registers() {
    a2 = 0, a3 = 0, t0 = 0;
    clear_far_colour();
}

/// A particle's phase along its path.
s32 phase_of(u32 pass_offset) { return (pass_offset + (frame_counter << 6)) & (path_length - 1); }

// ---- from a start point to an end point ----

/// Its particles run from the start point (its position) to `end_point`, y along a quarter sine.
struct PathParticles : EffectActor {
    FIELD(s16, particle_count, 0x4E)
    NESTED(ShortVector, end_point, 0x50)
};

struct LevelRecord : EffectActor {
    FIELD(s16, level, 0x4E)
};

bool frame_counter_bit_0() { return frame_counter & 1; }

/// Raises the level by one on each run in which bit 0 of the frame counter is set, up to 8; in state 2 it lowers it
/// again.
Answer level_step() {
    constexpr Frame frame{24, 16, ra};
    constexpr int highest_level = 8;
    constexpr Ref<LevelRecord> self{a0};
    constexpr Int state{v1}, level{v1};

    ROUTINE(0x8011BB40, 6) {
        frame.open();
        state = self->main_state(), a1 = 1;
        RUN(0x8011BB58, 0x8011BB84, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::state_1) {
            if (state == Life::set_up) {
                BLOCK(0x8011BB8C, 2);
                self->main_state() = Life::state_1;
                self->level() = 0;
            }
            JOIN(0x8011BB94, 5);
            IF ((level = self->level()) < highest_level, AND(0x8011BBA8, 5, frame_counter_bit_0())) {
                BLOCK(0x8011BBBC, 1);
                self->level() = level + 1;
            }
            JOIN(0x8011BBC0, 3);
            self->frame_flag() = true;
        }
        WHEN(Life::state_2) {
            BLOCK(0x8011BBCC, 4);
            if ((level = self->level()) <= 0) goto call_8007A624;
            BLOCK(0x8011BBDC, 5);
            if (frame_counter_bit_0()) {
                BLOCK(0x8011BBF0, 1);
                self->level() = level - 1;
            }
            JOIN(0x8011BBF4, 2);
            self->frame_flag() = true;
        }
        WHEN(Life::state_3) {
        call_8007A624:
            BLOCK(0x8011BBFC, 2);
            CALL(resident_8007A624(self), 0x8011BC04);
        }
        BLOCK(0x8011BC04, 4);
        return frame.ret();
    }
}

Answer draw_path_particles() {
    constexpr Frame drawer_frame{64, 24, s1, s3, fp, ra, s7, s6, s5, s4, s2, s0};
    constexpr int spacing = path_length / 2, random_offset_mask = 0xFF, test_argument = -10;
    constexpr Ref<PathParticles> self{s1};
    constexpr Ref<ShortVector> end_point{s3};
    constexpr Int pass_offset{s2}, x1_minus_x0{s6}, z1_minus_z0{s5}, y0_minus_y1{s4}, phase{s0}, frame_index{s0},
        frame_table{fp};

    STORES(0x8011957C, 0x80119584, 0x80119590, 0x801195A4, 0x801195A8, 0x801195AC, 0x801195B0, 0x801195B4, 0x801195B8,
           0x801195BC, 0x8011966C, 0x8011967C, 0x80119690, 0x801196E8, 0x801196F0);
    ROUTINE(0x80119578, 23) {
        drawer_frame.open();
        self = a0, end_point = self->end_point(), frame_table = resident_frame_table.frames();
        clear_far_colour_from_registers();
        CALL(resident_800329E0(6), 0x801195D4, 14);
        pass_offset = 0;
        x1_minus_x0 = end_point->x() - self->x();
        z1_minus_z0 = end_point->z() - self->z();
        y0_minus_y1 = self->y() - end_point->y();
        if (self->particle_count() <= 0) goto finish;
        BLOCK(0x8011960C, 1);
        s7 = 0x800A0000;
        do {
            JOIN(0x80119610, 2);
            CALL(resident_rand(), 0x80119618, 9);
            phase = phase_of((v0 & random_offset_mask) + word(pass_offset));
            CALL(resident_sin(phase | quarter_turn), 0x8011963C, 32);
            point->x() = self->x() + (mul(x1_minus_x0, phase) >> 10);
            point->z() = self->z() + (mul(z1_minus_z0, phase) >> 10);
            point->y() = end_point->y() + fixed_mul(v0, y0_minus_y1);
            frame_index = resident_frame_count * phase >> 10;
            load_point(point);
            CALL(resident_800317CC(test_argument), 0x801196BC, 2);
            if (!skip) {
                BLOCK(0x801196C4, 12);
                // 8-byte entries of the table here, where the other drawers step it by 16.
                a2 = drawing_word_84.address, a0 = word(frame_table) + word(frame_index) * frame_entry_size;
                a3 = drawing_word_90.address;
                {
                    const s32 scale = drawing_word_84;
                    a1 = resident_frame_table.front_word();
                    t0 = drawing_word_88.address;
                    drawing_word_90 = 0;
                    drawing_word_88 = scale;
                }
                CALL(resident_80027A4C(a0, a1), 0x801196F4);
            }
            BLOCK(0x801196F4, 6);
        } while ((pass_offset += spacing) < self->particle_count() * spacing);
    finish:
        BLOCK(0x8011970C, 12);
        return drawer_frame.ret();
    }
}

// ---- four particles at an actor ----

struct SizedActor : Actor {
    FIELD(s16, size_60, 0x60)  // for kinds other than 16; 256 leaves drawing_word_84 as it is
    FIELD(s16, size_80, 0x80)  // for kind 16
};

constexpr FrameTable four_particle_table{0x801441FC};

/// Four particles move straight up or down from the actor. drawing_word_84 is scaled by the size, and
/// drawing_word_90 takes a value that falls as the size grows to 128.
Answer draw_four_particles() {
    constexpr Frame drawer_frame{64, 24, s3, s5, fp, s7, ra, s6, s4, s2, s1, s0};
    constexpr int kind_16 = 16;  // the kind that takes its size from +0x80
    constexpr int size_limit = 128, spacing = path_length / 3, y_reach = 200, frame_count = 16, test_argument = 3;
    constexpr Ref<SizedActor> self{s3};
    constexpr Int size{s4}, size_term{s2}, pass_offset{s1}, phase{v1}, frame_index{s0}, frame_table{s7}, scale{v0},
        product{a3};

    STORES(0x80119740, 0x8011974C, 0x80119758, 0x80119764, 0x8011976C, 0x80119770, 0x80119774, 0x80119778, 0x8011977C,
           0x80119780, 0x801197F8, 0x80119828, 0x8011983C, 0x80119870, 0x80119874, 0x80119888);
    ROUTINE(0x8011973C, 22) {
        drawer_frame.open();
        self = a0, frame_table = four_particle_table.frames(), s5 = drawing_word_84.address,
        fp = drawing_word_90.address;
        v0 = size_limit;  // in the delay slot of the kind test
        if (self->kind() == kind_16) {
            BLOCK(0x801197AC, 1);
            size = self->size_80();
        } else {
            BLOCK(0x80119794, 4);
            if ((size = v0 = self->size_60()) == 0) goto finish;
            BLOCK(0x801197A4, 2);
            v0 = size_limit;
        }
        JOIN(0x801197B0, 4);
        size_term = (size_limit - size) * (fixed_one / size_limit);
        if (size_term < 0) {
            BLOCK(0x801197C0, 2);
            size_term = 0;
        }
        JOIN(0x801197C8, 8);
        clear_far_colour_from_registers();
        CALL(resident_800329E0(6), 0x801197E8, 2);
        pass_offset = 0, s6 = 0x80140000;
        do {
            JOIN(0x801197F0, 24);
            point->x() = self->x();
            phase = phase_of(pass_offset);
            point->z() = self->z();
            point->y() = self->y() + y_reach * phase / path_length;
            frame_index = frame_count * phase / path_length;
            load_point(point);
            CALL(resident_800317CC(test_argument), 0x80119850, 2);
            if (!skip) {
                BLOCK(0x80119858, 13);
                scale = drawing_word_84;
                product = mul(scale, size);
                a0 = word(frame_table) + word(frame_index) * frame_entry_size, a2 = drawing_word_88.address;
                drawing_word_90 = size_term;
                drawing_word_88 = scale;
                a1 = four_particle_table.front_word();
                v0 = product >> 8;
                drawing_word_84 = v0;
                CALL(resident_80027A4C(a0, a1), 0x8011988C);
            }
            BLOCK(0x8011988C, 4);
        } while ((pass_offset += spacing) < path_length);
    finish:
        BLOCK(0x8011989C, 12);
        return drawer_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80119578, draw_path_particles());
BODY(stage_a, func_8011973C, draw_four_particles());
BODY(stage_a, func_8011BB40, level_step());
