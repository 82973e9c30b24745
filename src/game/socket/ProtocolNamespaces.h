#pragma once
// The protocol's namespaces, and the short names by which descriptions (at global scope) name them.
namespace com::Drovik::Pardix::Services {}
namespace com::Drovik::Pardix::Services::Corvane {}
namespace com::Drovik::Pardix::Services::Data {}
namespace com::Drovik::Pardix::Services::Utility {}

namespace Pardix = com::Drovik::Pardix::Services;
namespace Corvane = com::Drovik::Pardix::Services::Corvane;
namespace PardixData = com::Drovik::Pardix::Services::Data;
