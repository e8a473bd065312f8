#include "entry/Faturamento.h"

#include "billing/faturamento/U_Faturamento.h"
#include "core/Configuracao.h"
#include "core/Global_Library.h"
#include "core/RelogioLocal.h"
#include "core/U_Datamodule_Library.h"
#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Session.h"
#include "entry/ServicosCentro.h"
#include "forms/U_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "inbound/tax_rules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <cstdlib>
#include <dlfcn.h>
#include <typeinfo>
#include <utility>

namespace korva {

namespace {

const QString kRelogiosDiferentes = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

// 0.125 day either way.
constexpr qint64 kToleranciaRelogio = 3 * 60 * 60;

// The module's own application object, made only when the host has none.
int s_argc = 1;
char s_programa[] = "faturamento";
char* s_argv[] = {s_programa, nullptr};
QApplication* s_aplicacao = nullptr;

bool s_carregado = false;
bool s_fimRegistrado = false;
bool s_processoTerminando = false;

void MarcaFimDoProcesso()
{
    s_processoTerminando = true;
}

template <typename T>
void Cria(T*& variavel)
{
    if (!variavel)
        variavel = new T();
}

template <typename T>
void Libera(T*& variavel)
{
    delete std::exchange(variavel, nullptr);
}

void TrataExcecao(std::exception_ptr e)
{
    if (F_Erro) {
        F_Erro->Translate(nullptr, e);
        return;
    }
    // Without the error form the default handling takes over again.
    ui::setExceptionHandler({});
    ui::handleException(e);
}

// The clocks compare as the wall-clock times they show, whatever the zone.
QDateTime RelogioDeParede(const QDateTime& t)
{
    return QDateTime(t.date(), t.time(), Qt::UTC);
}

bool RelogiosMuitoDiferentes(const QDateTime& servidor, const QDateTime& local)
{
    const QDateTime s = RelogioDeParede(servidor);
    const QDateTime l = RelogioDeParede(local);
    return s.addSecs(-kToleranciaRelogio) > l || s.addSecs(kToleranciaRelogio) < l;
}

const void* BaseDoModulo()
{
    Dl_info info{};
    dladdr(reinterpret_cast<const void*>(&CarregaModulo), &info);
    return info.dli_fbase;
}

// Objects of the module's own classes (their type information lives in it).
bool DoModulo(const QObject* objeto)
{
    Dl_info info{};
    return dladdr(&typeid(*objeto), &info) != 0 && info.dli_fbase == BaseDoModulo();
}

// dlclose: what the application object owned goes before the module's code
// does (the multiple-selection search, modeless screens, objects parented
// to the application), and last the module's own application object. Only
// while an application object exists: at the process's end, without a
// dlclose, this runs after the exit handlers and touches nothing.
__attribute__((destructor)) void Descarrega()
{
    auto* aplicacao = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (s_processoTerminando || !aplicacao)
        return;
    QList<QPointer<QObject>> objetos;
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (!janela->parent() && DoModulo(janela))
            objetos.append(janela);
    for (QObject* filho : aplicacao->children())
        if (DoModulo(filho))
            objetos.append(filho);
    for (const QPointer<QObject>& objeto : objetos)
        delete objeto.data();
    F_PesquisaGlobal5Report = nullptr;
    F_Faturamento = nullptr;
    delete std::exchange(s_aplicacao, nullptr);
}

} // namespace

void CarregaModulo()
{
    if (s_carregado)
        return;
    if (!QCoreApplication::instance())
        s_aplicacao = new QApplication(s_argc, s_argv);
    if (!s_fimRegistrado) {
        // Handlers registered here run at the process's exit, or at dlclose
        // after Descarrega: either way they tell the two apart.
        std::atexit(&MarcaFimDoProcesso);
        s_fimRegistrado = true;
    }
    Cria(F_PesquisaGlobal);
    Cria(F_PesquisaGlobal2);
    Cria(F_PesquisaGlobal5);
    // Kept across LibExit: a later start finds it still there.
    Cria(F_PesquisaGlobal5Report);
    Cria(F_Erro);
    Cria(DataModule_Library);
    InstalaServicosCentro();
    // The format settings (decimal ",", thousands ".", short date
    // "dd/mm/yyyy") are the module's constants (db::FormatSettings).
    s_carregado = true;
}

} // namespace korva

using namespace korva;

extern "C" void ZAVede(void*, PGconn* Conexao, void*)
{
    CarregaModulo();
    ui::setExceptionHandler(&TrataExcecao);
    // Attaching sets the search path and date style, keeps the session id the
    // host's rows were written under and clears that id's stale rows.
    db::Session& base = DataModule_Library->Database1();
    // A failure goes back to the host; a connection through a pooler that the
    // module cannot work on is the installer's to mend, so the user reads it
    // too, and no screen opens on it.
    try {
        base.attach(Conexao);
    } catch (const db::DbError& e) {
        if (e.message() == db::kPoolerPorTransacao)
            ui::Dialogs::instance().error(e.message());
        throw;
    }
    db::Session::setDefaultSession(&base);
    const QString parametros = DataModule_Library->LeParametrosSessao();
    DataModule_Library->Params = parametros.split(u'\n', Qt::SkipEmptyParts);
    DataModule_Library->SetLinguagemAtiva(LinguagemDoParametro(DataModule_Library->Param(QStringLiteral("LANGUAGE"))));
}

extern "C" void executa_faturamento(void*, bool Modal)
{
    CarregaModulo();
    if (!DataModule_Library->Database1().attached())
        return;
    // A time-out of 0 or of letters would wait for ever on a peer: refused before any screen opens.
    try {
        VerificaTemposConfiguracao();
    } catch (const std::exception& e) {
        ui::Dialogs::instance().error(QString::fromUtf8(e.what()));
        return;
    }
    F_Faturamento = new TF_Faturamento();
    const QDateTime servidor = DataServidor();
    const QDateTime local = RelogioLocal::Agora();
    if (!Modal) {
        F_Faturamento->show();
        return;
    }
    if (RelogiosMuitoDiferentes(servidor, local))
        ui::Dialogs::instance().warning(kRelogiosDiferentes);
    else
        ui::Dialogs::instance().showModal(F_Faturamento);
    Libera(F_Faturamento);
}

extern "C" void LibExit()
{
    Libera(F_PesquisaGlobal);
    Libera(F_PesquisaGlobal2);
    Libera(F_PesquisaGlobal5);
    LiberaRegrasImpostoEntrada();
    if (F_Erro) {
        Libera(F_Erro);
        ui::setExceptionHandler({});
    }
    // The point of sale's second connection, before the session it was opened from.
    Global_Library::libera();
    Libera(DataModule_Library);
    s_carregado = false;
}
