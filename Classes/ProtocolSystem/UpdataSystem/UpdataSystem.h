#pragma once

#include "ProtocolSystem/BaseSystem.h"

#include <map>
#include <string>

class Clientgameversioncheckresponse;

/// A row of the resource-version table: the installed resource package replaces the table of this type.
struct UpdateResourceData {
    int type = -1;
};

/// The service of the version check. It also knows what the installed resource package holds.
class UpdataSystem : public BaseSystem {
public:
    static UpdataSystem* getInstance();

    /// Where resource packages are unpacked, and where in there their tables lie.
    static std::string downloadDirectory();
    static std::string resourceDirectory();

    /// Reads "resVersion.json" of the installed package, if there is one.
    void readResourceVersions();
    /// The entry of a table type; its type is -1 when the package does not replace that table.
    UpdateResourceData getCurrentTypeData(int type) const;

    void sendVersionMessage();

private:
    UpdataSystem();

    void onVersionReply(const Clientgameversioncheckresponse& reply);

    std::string m_resourceVersion = "1.0.1";
    std::map<int, UpdateResourceData> m_resourceTypes;
};
