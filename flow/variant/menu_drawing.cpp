// Draws the menu screens' picture and a menu's two items.
#include "flow/variant/variant_record.h"
#include "game/glyphs.h"
#include "game/packets.h"

namespace flow_variant {
namespace menu_drawing {

/// The picture is wider than a texture page, so it is drawn in two strips.
struct Strip {
    int x, width, page;
};

struct ItemStyle : Record {
    FIELD(u8, shade, 0)
    FIELD(u8, layer, 1)
    FIELD(u16, options, 2)
};

constexpr Strip left_strip{0, 256, 154}, right_strip{256, 64, 156};
constexpr int picture_palette = 0x7FE8, picture_top = -8;
constexpr int first_menu_labels = 142, second_menu_labels = 144;
constexpr int left_item_x = 90, right_item_x = 230, item_y = 180, pointer_y = 176, item_layer = 4, dimmed = 80;

constexpr Table<s16> pointer_columns{0x80107704};  // by item set, then by item
constexpr int label_resource = 0;

template <class P>
Ptr<P> take_packet() {
    const Address packet = prim_buffer_ptr;
    prim_buffer_ptr = packet + P::size;
    return Ptr<P>{packet};
}

Cell<u32> background_slot() { return ordering_slot(farthest_slot); }

void draw_strip(Strip strip) {
    const Ptr<SpritePacket> sprite = take_packet<SpritePacket>();
    sprite->command() = gpu::sprite | gpu::raw_texture;
    sprite->point()->x() = strip.x;
    sprite->point()->y() = picture_top;
    sprite->u() = 0;
    sprite->v() = 0;
    sprite->palette() = picture_palette;
    sprite->width() = strip.width;
    sprite->height() = screen_height;
    link_packet(sprite, background_slot());
}

/// A slot is drawn from its newest packet on, so each strip's page is linked after the strip.
Answer draw_menu_picture() {
    constexpr Frame frame{64, 24, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<ModePacket> page{s0};

    ROUTINE(0x80106690, 45) {
        frame.open();
        draw_strip(left_strip);
        page = take_packet<ModePacket>();
        CALL(resident_80083DE0(page, 0, 0, left_strip.page, 0), 0x80106744, 37);
        link_packet(page.get(), background_slot());
        draw_strip(right_strip);
        page = take_packet<ModePacket>();
        CALL(resident_80083DE0(page, 0, 0, right_strip.page, 0), 0x801067D8, 19);
        link_packet(page.get(), background_slot());
        return frame.ret();
    }
}

Call draw_item(int x, int label, int shade) {
    constexpr LocalRecord<ItemStyle> style{16};
    constexpr LocalRecord<ShortVector> position{24};

    position->x() = x;
    position->y() = item_y;
    position->z() = 0;
    position->pad() = 0;
    style->shade() = shade;
    style->layer() = item_layer;
    style->options() = 0;
    return draw_glyph(position, image_ptr_table[label], resource_ptr_table[label_resource], style);
}

/// Draws the pointer at the selected item, and dims the other.
Answer draw_menu_items() {
    constexpr Frame frame{72, 32, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr Int item_set{a0}, selected{a1}, left_label{s0}, left_shade{s1}, right_shade{s2};

    ROUTINE(0x80106824, 13) {
        frame.open();
        if (item_set == first_menu_items) {
            BLOCK(0x80106858, 3);
            left_label = first_menu_labels;
        } else {
            BLOCK(0x80106864, 2);
            left_label = second_menu_labels;
        }
        JOIN(0x8010686C, 2);
        if (selected != 0) {
            BLOCK(0x80106874, 3);
            left_shade = dimmed, right_shade = 0;
        } else {
            BLOCK(0x80106880, 1);
            left_shade = 0, right_shade = dimmed;
        }
        JOIN(0x80106884, 12);
        CALL(resident_8007E998(pointer_columns[2 * item_set + selected], pointer_y, item_layer), 0x801068B4, 20);
        CALL(draw_item(left_item_x, left_label, left_shade), 0x80106904, 15);
        CALL(draw_item(right_item_x, left_label + 1, right_shade), 0x80106940, 11);
        return frame.ret();
    }
}

}  // namespace menu_drawing
}  // namespace flow_variant

BODY(flow_variant, func_80106690, menu_drawing::draw_menu_picture());
BODY(flow_variant, func_80106824, menu_drawing::draw_menu_items());
