#pragma once

#include "app/public/Message.h"

#include "engine/net/ErasedCodec.h"
#include "engine/net/Schema.h"

#include <span>
#include <string_view>

// Every declared schema at run time, by module, for lookups by name (logs, the devserver, the tests), with
// the routes its module declares: the one table of every message, which the id and route lists read. The
// common module's stretches report the module `CommonPacket`.
struct CatalogueEntry {
    std::string_view module;
    const engine::net::SchemaInfo* schema = nullptr;
    // The schema's registered codec (the SchemaCodecs units), or null for a record that never travels alone.
    const engine::net::ErasedCodec* codec = nullptr;
    // The ids it travels under (none for a record) and the second name of one, if any.
    const pkt::MessageRoutes* routes = nullptr;
    pkt::IdAlias alias;
};

// In the load order of the modules, each module in declaration order.
std::span<const CatalogueEntry> schemaCatalogue();

// The schema of that name, or null.
const engine::net::SchemaInfo* findSchema(std::string_view name);

// The module that declares the schema, or "".
std::string_view moduleOfSchema(std::string_view name);
