// The effect actors that carry points, the seven-point burst and the three-point cluster, and the drawer of a record's
// chain of points.
#include "game/compare_tree.h"
#include "game/copy.h"
#include "game/effects.h"

namespace {

using namespace effects;

struct EffectPoint : ShortVector {
    FIELD(s16, y_speed, 6)       // in a burst
    FIELD(u16, random_value, 6)  // in a cluster: 128 to 383, stored at set-up and read by none of these
};

/// The record of the burst and of the cluster.
struct PointEffect : EffectActor {
    FIELD(u8, spread_counter, 0x07)  // a cluster's
    FIELD(u32, word_34, 0x34)
    FIELD(u32, word_38, 0x38)  // copied to word_34 on the run frames that test it; 0 ends the run
    FIELD(u16, start_angle, 0x4C)
    FIELD(s16, point_count, 0x4E)
    ARRAY(EffectPoint, point, 0x50)
};

constexpr Int state{v1}, r{v0};  // a resident_rand result

/// False once word_38 is 0.
bool copy_word_38(Ptr<PointEffect> effect) { return (effect->word_34() = effect->word_38()) != 0; }

// ---- seven points that move outward on seven directions, each by its own y speed ----

namespace burst {

constexpr s32 point_count = 7, y_speed_step = 4, y_speed_base = -80;

constexpr Ref<PointEffect> self{s5};
constexpr Cursor<EffectPoint> point{s2};
constexpr Int index{s3};

/// A negative z spills into the speed, which then starts at -1 for all points.
Answer set_up() {
    constexpr Int centre_xy{s0}, centre_z{s1};

    SECTION(0x8013B804) {
        BLOCK(0x8013B804, 2);
        self->point_count() = point_count;
        CALL(resident_rand(), 0x8013B80C, 4);
        self->start_angle() = r;
        centre_xy = self->position()->xy_word();
        centre_z = self->z();
        index = 0;
        do {
            JOIN(0x8013B81C, 2);
            point->xy_word() = centre_xy;
            CALL(resident_rand(), 0x8013B824, 12);
            point->z_word() = ((r & 31) + y_speed_base) << 16 | centre_z;
            ++point;
        } while (++index < point_count);
        BLOCK(0x8013B854, 3);
        self->main_state() = Life::running;
        point = self->point(0);
        return done();
    }
}

Answer run_step() {
    constexpr Int a{s4}, cosine{v0}, sine{v0}, answer{v0};
    constexpr Var<s16> angle{s0};
    constexpr Int s{a1};  // the point's y speed

    SECTION(0x8013B860) {
        JOIN(0x8013B860, 4);
        if (!copy_word_38(self)) {
            BLOCK(0x8013B870, 3);
            self->main_state() = Life::end_3;
            return done();
        }
        BLOCK(0x8013B87C, 3);
        a = self->start_angle();
        index = 0;
        do {
            JOIN(0x8013B888, 4);
            angle = a;
            a += full_turn / point_count;
            CALL(resident_cos(angle), 0x8013B898, 7);
            point->x() += cosine >> 8;
            CALL(resident_sin(angle), 0x8013B8B4, 19);
            point->z() += sine >> 8;
            s = u16(point->y_speed());
            point->y_speed() = s + y_speed_step;
            point->y() += s;
            ++point;
        } while (++index < point_count);
        BLOCK(0x8013B900, 2);
        CALL(resident_8002B278(self), 0x8013B908, 2);
        if (!answer) {
            BLOCK(0x8013B910, 2);
            CALL(resident_80031780(self), 0x8013B918, 2);
        }
        return done();
    }
}

Answer burst_behaviour() {
    constexpr Frame frame{0x30, 0x10, s0, s1, s2, s3, s4, s5, ra};

    ROUTINE(0x8013B7A0, 13) {
        frame.open();
        self = a0;
        point = self->point(0);
        state = self->main_state();
        RUN(0x8013B7D4, 0x8013B7FC, section::pass_long_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) RUN(0x8013B804, 0x8013B854, set_up());
            RUN(0x8013B860, 0x8013B918, run_step());
        }
        WHEN(Life::end, Life::end_3) {
            BLOCK(0x8013B920, 2);
            CALL(resident_8007A624(self), 0x8013B928);
        }
        BLOCK(0x8013B928, 9);
        return frame.ret();
    }
}

}  // namespace burst

// ---- three points pushed away from the actor's position and moved by -3 in y ----

namespace cluster {

constexpr s32 point_count = 3, y_step = 3, least_value = 128;
constexpr u8 sign_bit = 0x80;  // of the spread counter

constexpr Ref<PointEffect> self{s2};
constexpr Cursor<EffectPoint> point{s1};
constexpr Int index{s3}, centre_x{s4}, centre_y{s5}, centre_z{s6};

void read_centre() {
    centre_x = self->x();
    centre_y = self->y();
    centre_z = self->z();
}

s32 scattered(s32 centre) { return centre + (r & 63) - 32; }

Answer set_up() {
    SECTION(0x8013B9B4) {
        BLOCK(0x8013B9B4, 6);
        read_centre();
        self->point_count() = point_count;
        index = 0;
        do {
            JOIN(0x8013B9CC, 2);
            CALL(resident_rand(), 0x8013B9D4, 5);
            point->x() = scattered(centre_x);
            CALL(resident_rand(), 0x8013B9E8, 5);
            point->y() = scattered(centre_y);
            CALL(resident_rand(), 0x8013B9FC, 5);
            point->z() = scattered(centre_z);
            CALL(resident_rand(), 0x8013BA10, 11);
            point->random_value() = least_value + (r & 255);
            ++point;
        } while (++index < point_count);
        BLOCK(0x8013BA3C, 3);
        self->state_word() = Life::running;
        point = self->point(0);
        return done();
    }
}

s32 pushed_out(s32 coordinate, s32 centre, s32 k) { return coordinate + ((coordinate - centre) >> (k & 31)); }

/// On a frame when the spread counter's sign bit is set, the +0x38 test and the resident_80031780 call are skipped.
Answer spread() {
    constexpr Int q{s0}, k{a1};

    SECTION(0x8013BA48) {
        JOIN(0x8013BA48, 2);
        CALL(resident_rand(), 0x8013BA50, 6);
        self->spread_counter() += r >> 10;
        CALL(resident_8002B278(self), 0x8013BA68, 5);
        q = v0;
        if (self->spread_counter() & sign_bit) {
            BLOCK(0x8013BA7C, 2);
            self->spread_counter() -= sign_bit;
        } else {
            BLOCK(0x8013BA84, 4);
            if (!copy_word_38(self)) {
                BLOCK(0x8013BA94, 3);
                self->main_state() = Life::end;
                return done();
            }
            BLOCK(0x8013BAA0, 3);
            if (u16(q) == 0) {
                BLOCK(0x8013BAAC, 2);
                CALL(resident_80031780(self), 0x8013BAB4, 1);
            }
        }
        JOIN(0x8013BAB8, 15);
        k = self->spread_counter()++ >> 1;
        read_centre();
        index = 0;
        do {
            JOIN(0x8013BAF4, 27);
            point->x() = pushed_out(point->x(), centre_x, k);
            point->y() = pushed_out(point->y(), centre_y, k) - y_step;
            point->z() = pushed_out(point->z(), centre_z, k);
            ++point;
        } while (++index < point_count);
        BLOCK(0x8013BB60, 2);
        return done();
    }
}

Answer cluster_behaviour() {
    constexpr Frame frame{0x30, 0x10, s0, s1, s2, s3, s4, s5, s6, ra};

    ROUTINE(0x8013B94C, 14) {
        frame.open();
        self = a0;
        point = self->point(0);
        state = self->main_state();
        RUN(0x8013B984, 0x8013B9AC, section::pass_long_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) RUN(0x8013B9B4, 0x8013BA3C, set_up());
            RUN(0x8013BA48, 0x8013BB60, spread());
        }
        WHEN(Life::end, Life::end_3) {
            BLOCK(0x8013BB68, 2);
            CALL(resident_8007A624(self), 0x8013BB70);
        }
        BLOCK(0x8013BB70, 10);
        return frame.ret();
    }
}

}  // namespace cluster

namespace point_chain {

/// The record that carries a chain of up to eight points.
struct PointChainRecord : Record {
    FIELD(s16, half_32, 0x32)  // a0 of resident_800317CC
    FIELD(u32, word_34, 0x34)  // the second argument of each point's resident_800328BC call; 0 draws nothing
    FIELD(s16, point_count, 0x4E)
    ARRAY(ShortVector, point, 0x50)
};

constexpr Ref<PointChainRecord> self{s0};
constexpr Int index{s2};

/// Whether the answer stops the chain; both ways leave the index in v0's high half.
bool stopped(Int answer) {
    const bool stop = answer != 0;
    v0 = word(index) << 16;
    return stop;
}

/// Counts the point drawn and answers whether another follows, the count in v1 and the answer in v0.
bool another_point() {
    ++index;
    v1 = self->point_count();
    v0 = s16(word(index)) < s32(word(v1));
    return v0 != 0;
}

}  // namespace point_chain

/// Draws the record's chain of points, each with its factor from the table, until resident_800317CC stops it.
Answer draw_points() {
    using namespace point_chain;
    constexpr Frame frame{0x38, 0x18, s0, ra, s5, s4, s3, s2, s1};
    constexpr Address factor_table = 0x8010A49C;
    constexpr u32 most_points = 8;
    constexpr LocalTable<u8> factors{0x10};  // in 256ths
    constexpr Cursor<ShortVector> point{s1};
    constexpr Int word_34{s4}, stop{v0}, product{a2};

    STORES(0x8013C9D4, 0x8013C9E0, 0x8013C9E4, 0x8013C9E8, 0x8013C9EC, 0x8013C9F0, 0x8013C9F4, 0x8013CA0C, 0x8013CA10,
           0x8013CA14, 0x8013CA18, 0x8013CA5C, 0x8013CAB8, 0x8013CAC0);
    ROUTINE(0x8013C9D0, 27) {
        frame.open();
        self = a0;
        t1 = factor_table;  // its two words are copied through a2 and a3
        a2 = load_unaligned(factor_table);
        a3 = load_unaligned(factor_table + 4);
        store_unaligned(word(factors), a2);
        store_unaligned(word(factors) + 4, a3);
        static_assert(most_points == 8);
        s3 = drawing_word_84.address, s5 = drawing_word_88.address;
        v0 = self->word_34();
        if (v0 == 0) goto finish;

        BLOCK(0x8013CA3C, 2);
        CALL(resident_800329E0(6), 0x8013CA44, 7);
        index = 0;
        point = self->point(0);
        word_34 = self->word_34();
        v0 = scratchpad;
        parameter_word = 0;
        CALL(resident_80031780(self), 0x8013CA60);
        do {
            BLOCK(0x8013CA60, 5);
            load_point(point);
            CALL(resident_800317CC(self->half_32()), 0x8013CA74, 2);
            if (stopped(stop)) {
                BLOCK(0x8013CA7C, 2);
                CALL(resident_80031780(self), 0x8013CA84, 2);
                goto finish;
            }
            BLOCK(0x8013CA8C, 14);
            {
                v1 = factors[s16(index)];  // the point's factor, read before the word at 0x1F800084
                const s32 value = drawing_word_84;
                product = mul(value, word(v1));
            }
            v0 = product >> 8;
            set_scale_words(v0);
            ++point;
            CALL(resident_800328BC(self, word_34), 0x8013CAC4, 8);
        } while (another_point());
    finish:
        BLOCK(0x8013CAE4, 9);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_8013B7A0, burst::burst_behaviour());
BODY(stage_b, func_8013B94C, cluster::cluster_behaviour());
BODY(stage_b, func_8013C9D0, draw_points());
