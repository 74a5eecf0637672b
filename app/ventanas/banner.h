#pragma once

#include <QString>
#include <string>

class QTextBrowser;

// cargarbanner: shows the banner page in `web` as static rich text, its links opened in the
// desktop's browser. An advertising page is fetched in the background over https, 5 seconds and
// 256 KiB at most; until it arrives, and when it fails, the local page stays.
void cargarbanner(QTextBrowser* web);
void cargarbanner(QTextBrowser* web, const std::string& direccion, const QString& hostanuncios);
