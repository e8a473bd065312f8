#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace korva {

namespace ui {
class DBEdit;
class DBGrid;
class DatasetModel;
} // namespace ui

// Shared screen, file and shell routines. The original's control classes are
// matched through the Qt and src/ui classes that stand for them (see
// docs/ARCHITECTURE.md, "Control classes").

// Controls switched between editable and read-only (or enabled and disabled).
void HabilitaControles(QWidget* Container, bool Habilita);
// As HabilitaControles; disabling marks what it finds enabled with Marca in
// its Tag, and enabling switches only what carries that mark.
void HabilitaControlesMarcados(QWidget* Container, bool Habilita, int Marca);
void HabilitaEdicao(QWidget* Container, int Habilita);
void EstiloEdicao(QWidget* Controle, int Habilita);
void EstiloEdicaoControle(QWidget* Controle, bool Habilita);
// Diferimento -1 reads it from the tax situation of the code.
void HabilitaDiferimento(const QString& CodigoSituacaoTributaria, ui::DBEdit* Edit, int Diferimento);
// Brings the control into view (its tab pages) and gives it the focus.
void FocaControle(QWidget* Controle);
// Lines up the tool bar's controls by their Tag: 0 first, then 1, ...
void OrganizaToolBar(QWidget* ToolBar);

// Grid export to a spreadsheet file.
QString EscolheArquivoExportacao();
void ExportaGrid(ui::DBGrid* Grid);
// The same for a list shown through its model (a grid of tick rows).
void ExportaGrid(ui::DatasetModel* Modelo);

// Files through the desktop (the installed Shell).
bool AbreArquivo(const QString& Arquivo);
bool ImprimeArquivo(const QString& Arquivo);
bool ExecutaComoAdministrador(const QString& Programa, const QString& Parametros);

// The PDF merging library of the original is built in (qpdf): nothing to
// install or register.
void RegistraDLL(const QString& ArquivoDLL, bool Registra, bool Mensagem);
bool DLLDisponivel(const QString& Arquivo);
QString CaminhoRegsvr32();
void InstalaPDFSplitMerge(bool Mensagem);
// Merges the PDF files, in list order, into NomeArquivo in the temporary
// folder and answers that path.
QString JuntaPDFs(const QStringList& Arquivos, const QString& NomeArquivo);

// Folders. PastaTemporaria (the session's private folder, core/PastaPrivada.h)
// ends with the separator.
QString PastaSistema();
QString PastaTemporaria();
QString PastaEspecial(int CSIDL);
QString PastaDadosComuns();

// The shell special folders PastaEspecial knows (the original's CSIDL values).
constexpr int CSIDL_DESKTOP = 0x0000;
constexpr int CSIDL_PERSONAL = 0x0005;
constexpr int CSIDL_APPDATA = 0x001A;
constexpr int CSIDL_LOCAL_APPDATA = 0x001C;
constexpr int CSIDL_COMMON_APPDATA = 0x0023;

} // namespace korva
