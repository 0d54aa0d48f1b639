// A ring drawn from the circle point table at the record's radius, fading as the radius grows through its fade span;
// the timed handlers of a counter at +0x50; the spawner of 2327 records; and the builder of the circle.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace {

using namespace effects;

/// The halves from +0x50, with each routine's word for them.
struct Values50 : Record {
    FIELD(s16, radius, 0)   // the drawer
    FIELD(s16, counter, 0)  // the timed handlers
    FIELD(s16, half_50, 0)  // the spawner
    FIELD(s16, step, 2)
    FIELD(s16, fade_span, 4)  // the drawer
    FIELD(s16, limit, 4)      // the timed handlers: they end once the counter is beyond it
    FIELD(s16, half_54, 4)    // the spawner
};

struct Ring : EffectActor {
    NESTED(Values50, values_50, 0x50)
};

/// The record that resident_8003116C returned, and the timed handlers' own record.
struct Record50 : EffectActor {
    NESTED(Values50, values_50, 0x50)
};

constexpr int start_counter = 20, start_step = 10, fixed_limit = 200;

/// Points at radius 256 in the x-z plane, and then the first again.
constexpr Array<ShortVector> circle_point_table{0x80148668};
constexpr int circle_point_count = 15;

Answer build_circle(Array<ShortVector> circle) {
    constexpr Frame frame{40, 16, s3, s2, s4, s1, ra, s0};
    constexpr Cursor<ShortVector> point{s3, s1, 4};
    constexpr Int index{s2}, angle{s0}, product_high{a1};

    STORES(0x8011B908, 0x8011B910, 0x8011B918, 0x8011B924, 0x8011B92C, 0x8011B930, 0x8011B964, 0x8011B96C, 0x8011B974,
           0x8011B994, 0x8011B9A0, 0x8011B9AC);
    ROUTINE(0x8011B900, 13) {
        frame.open();
        point = circle[0], index = 0, s4 = reciprocal(circle_point_count, 31);
        do {
            JOIN(0x8011B934, 10);
            v0 = index++ * full_turn;
            angle = divide_by<circle_point_count>(v0);
            product_high = high_word();  // the cosine call still finds it, and the dividend in v0
            CALL(resident_cos(angle), 0x8011B95C, 5);
            point->x() = v0 >> 4;
            point->y() = 0;
            CALL(resident_sin(angle), 0x8011B970, 6);
            point->z() = v0 >> 4;
            ++point;
        } while (index < circle_point_count);
        BLOCK(0x8011B988, 18);
        point->x() = circle[0]->x();
        point->y() = circle[0]->y();
        point->z() = circle[0]->z();
        return frame.ret();
    }
}

/// (position, offset, the value for +0x50, the value for +0x54). Returns the record, or 0.
Answer spawn_2327_record() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr int id = 2327;
    constexpr Int position{a0}, offset{a1}, value_50{s0}, value_54{s1};
    constexpr Ref<Record50> record{v0};

    ROUTINE(0x8011B344, 12) {
        frame.open();
        v0 = position;  // held there while the arguments move up, and the call finds it
        value_50 = a2, value_54 = a3;
        CALL(resident_8003116C(id, v0, s16(offset)), 0x8011B374, 2);
        if (record) {
            BLOCK(0x8011B37C, 2);
            record->values_50()->half_50() = value_50;
            record->values_50()->half_54() = value_54;
        }
        JOIN(0x8011B384, 5);
        return frame.ret();
    }
}

namespace behaviour {

constexpr Frame frame{32, 16, s0, s1, ra};
constexpr Ref<Record50> self{s1};
constexpr Ref<Values50> values_50{s0};
constexpr Int state{v1};

void enter() {
    frame.open();
    self = a0, values_50 = self->values_50();
    state = self->main_state();
}

void start_counting() {
    self->main_state() = Life::running;
    values_50->step() = start_step;
}

s32 grow() { return values_50->counter() += values_50->step(); }

Answer fixed_start_handler() {
    ROUTINE(0x8011B9D0, 9) {
        enter();
        RUN(0x8011B9F4, 0x8011BA1C, section::pass_long_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x8011BA24, 6);
                values_50->counter() = start_counter;
                start_counting();
                values_50->limit() = fixed_limit;
            }
            JOIN(0x8011BA3C, 2);
            CALL(resident_8002B278(self), 0x8011BA44, 10);
            if (grow() > fixed_limit) {
                BLOCK(0x8011BA6C, 2);
                self->main_state() = Life::state_2;
            }
        }
        WHEN(Life::state_2, Life::ending) {
            BLOCK(0x8011BA74, 2);
            CALL(resident_8007A624(self), 0x8011BA7C);
        }
        BLOCK(0x8011BA7C, 5);
        return frame.ret();
    }
}

/// The same counter, from a start value and a limit that other code left in the record.
Answer given_start_handler() {
    ROUTINE(0x8011BA90, 9) {
        enter();
        PASS(0x8011BAB4, 3, state != Life::running);
        PASS(0x8011BAC0, 2, state < Life::running);
        PASS(0x8011BAC8, 2, state < Life::set_up);
        PASS(0x8011BAD0, 2, state > Life::running);
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x8011BAE0, 2);
                start_counting();
            }
            JOIN(0x8011BAE8, 2);
            CALL(resident_8002B278(self), 0x8011BAF0, 11);
            v0 = grow();
            if (v0 > values_50->limit()) {
                BLOCK(0x8011BB1C, 2);
                self->main_state() = Life::state_2;
            }
        }
        WHEN(Life::state_2, Life::ending) {
            BLOCK(0x8011BAD8, 2);
            BLOCK(0x8011BB24, 2);
            CALL(resident_8007A624(self), 0x8011BB2C);
        }
        BLOCK(0x8011BB2C, 5);
        return frame.ret();
    }
}

}  // namespace behaviour

namespace drawer {

/// Three points of the circle; the last is the first of the next triple.
struct Triple : Record {
    static constexpr u32 size = 2 * ShortVector::size;
    ARRAY(ShortVector, point, 0)
};

constexpr int segment_count = 7;            // seven triples a call; the table's last entry is never read
constexpr int full_brightness_radius = 20;  // the radius at which the ring is at full brightness
constexpr int full_brightness = 128, a3_after_first = 0x35, a3_after_second = 0x55, shift_x = 2, shift_y = 1;

constexpr Ref<Ring> self{s7};
constexpr Ref<PolylinePacket> packet{s3};
constexpr Cursor<Triple> triple{s4};
constexpr Int colour{fp};
constexpr Local<s32> projection_flags{0x18}, depth{0x1C};

void build_line() {
    store_points(packet);
    packet->colour() = colour;
    packet->terminator() = gpu::polyline_end;
}

/// Polyline 2 reads back the halves of its points before the colour and the end go in, and then moves them.
void build_shifted_line() {
    constexpr int corners = PolylinePacket::corners;
    store_points(packet);
    s16 x[corners], y[corners];
    for (int i = 0; i < corners; ++i) x[i] = packet->vertex(i)->point()->x();
    for (int i = 0; i < corners; ++i) y[i] = packet->vertex(i)->point()->y();
    packet->colour() = colour;
    packet->terminator() = gpu::polyline_end;
    for (int i = 0; i < corners; ++i) packet->vertex(i)->point()->x() = x[i] + shift_x;
    for (int i = 0; i < corners; ++i) packet->vertex(i)->point()->y() = y[i] + shift_y;
}

/// A polyline, and polyline 2 at x + 2 and y + 1.
Answer draw_segment() {
    constexpr Int biased_depth{v0};

    SECTION(0x80118118) {
        JOIN(0x80118118, 25);
        project_points(triple->point(0), triple->point(1), triple->point(2));
        if (projection_failed(projection_flags.cell())) return done();
        BLOCK(0x8011817C, 16);
        store_average_depth(gte::AVSZ3, depth.cell());
        biased_depth = depth + self->depth_bias();
        RUN(0x801181BC, 0x801181C0, section::store_slot_index(depth.cell(), biased_depth));
        if (!passed()) return done();
        BLOCK(0x801181D0, 24);
        s0 = tag_length<ModePacket>, s1 = tag_length<PolylinePacket>, s2 = gpu::polyline_end;
        build_line();
        emit_as<PolylinePacket>(packet, ordering_slot(depth));
        CALL(resident_80083DE0(word(packet), 0, 1, a3_after_first, 0), 0x80118230, 50);
        emit_as<ModePacket>(packet, ordering_slot(depth));
        build_shifted_line();
        emit_as<PolylinePacket>(packet, ordering_slot(depth));
        CALL(resident_80083DE0(word(packet), 0, 1, a3_after_second, 0), 0x801182F8, 11);
        emit_as<ModePacket>(packet, ordering_slot(depth));
        return done();
    }
}

Answer draw() {
    constexpr Frame frame{0x48, 0x20, s7, ra, fp, s6, s5, s4, s3, s2, s1, s0};
    constexpr Int radius{a1}, scale{a1}, dimming{v0}, fade_span{v1};
    constexpr Var<s16> index{s6};

    // The record moves into s7 between the save of s7 and the others.
    STORES(0x80117E88, 0x80117E90, 0x80117E94, 0x80117E98, 0x80117E9C, 0x80117EA0, 0x80117EA4, 0x80117EA8, 0x80117EAC,
           0x80117EB0, 0x80118358);
    ROUTINE(0x80117E84, 19) {
        frame.open();
        self = a0;
        radius = self->values_50()->radius();
        fade_span = self->values_50()->fade_span();
        dimming = (radius - full_brightness_radius) * full_brightness;
        RUN(0x80117ED0, 0x80117EE8, checked_divide(dimming, fade_span));
        JOIN(0x80117EEC, 139);
        scale = radius << 4;
        set_scale_matrix(work_matrix, scale, scale, scale);
        colour = gpu::command(gpu::flat_polyline | gpu::translucent, gpu::grey(s16(full_brightness - quotient())));
        place_in_view(work_matrix, self->position());
        triple = circle_point_table[0], index = 0, s5 = ordering_table_page;
        packet = prim_buffer_ptr;
        do {
            RUN(0x80118118, 0x801182F8, draw_segment());
            JOIN(0x80118324, 6);
            ++triple;
        } while (++index < segment_count);
        BLOCK(0x8011833C, 14);
        frame.reload(6);  // ra, fp and s7 down to s4: the buffer's end in s3 is stored before s3 comes back
        prim_buffer_ptr = packet;
        return frame.ret_from(6);
    }
}

}  // namespace drawer

}  // namespace

BODY(stage_a, func_80117E84, drawer::draw());
BODY(stage_a, func_8011B344, spawn_2327_record());
BODY(stage_a, func_8011B9D0, behaviour::fixed_start_handler());
BODY(stage_a, func_8011BA90, behaviour::given_start_handler());

BODY(stage_a, func_8011B900, build_circle(circle_point_table));
BODY(stage_b, func_8013CF70, build_circle({0x801442E0}));
BODY(stage_d, func_8013EDD0, build_circle({0x8014C780}));
// Stage L: the ring table builder.
BODY(stage_l, func_8011382C, build_circle({0x80126B8C}));
