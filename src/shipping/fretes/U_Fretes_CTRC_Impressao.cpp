// The freight-bill list's prints: the bills (a routine the configuration
// names, or the built-in page) and the cargo manifests of the current bill.
#include "shipping/fretes/U_Fretes_CTRC.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "shipping/fretes/ManifestoLayout.h"
#include "shipping/fretes/TelaFretes.h"
#include "shipping/fretes/U_ManifestoCarga.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QScopeGuard>

namespace korva {

using fretes::sessao;

namespace {

const QString kSelecione = QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !");
// Smaller fonts for the cells whose text would not fit at the page's default size; ImprimeFrete
// passes them through ImpF, while Imp uses the default.
const TFontes k17{TFonte::comp17};
const TFontes k20{TFonte::comp20};

} // namespace

// Must run before any print, since B_PrintClick and SpeedButton2Click dereference these printers
// without a null check. Running it again destroys the earlier objects, and the raw pointers last
// stored in Repasse would then dangle.
void TF_Fretes_CTRC::criaImpressoras()
{
    TRDprintDesign fretes;
    // ImprimeFrete places text by fixed row and column on this grid. Its lowest row is 46 and its
    // rightmost starting column 83, so a smaller page would cut off the form.
    fretes.TamanhoQteLinhas = 48;
    fretes.TamanhoQteColunas = 100;
    fretes.Titulo = QStringLiteral("Emissão dos Fretes");
    fretes.CaptionSetup = QStringLiteral("Configuração");
    fretes.Preview = true;
    RDprint1 = std::make_unique<TRDprint>(fretes);
    TRDprintDesign manifestos;
    manifestos.TamanhoQteLinhas = 51;
    manifestos.TamanhoQteColunas = 170;
    manifestos.FonteTamanhoPadrao = S20cpp;
    manifestos.Preview = true;
    manifestos.BotaoImprimir = Invisivel;
    RDprint = std::make_unique<TRDprint>(manifestos);
}

// Each CR and each LF becomes one space, so the length stays the same and a CR LF pair leaves two
// spaces. The argument is not changed.
QString TF_Fretes_CTRC::RemoveChar(const QString& Texto)
{
    QString t = Texto;
    t.replace(QChar(13), QLatin1Char(' '));
    t.replace(QChar(10), QLatin1Char(' '));
    return t;
}

// "&Imprime" asks the destination (the port, or the named routine) before
// the title step, so that a print that cannot run generates no bill; a
// failure once the bills are generated leaves them printed.
void TF_Fretes_CTRC::B_PrintClick(QObject* Sender)
{
    // Any other sender gets the inherited print, with no title step and no bill layout.
    if (Sender != B_Imprime && Sender != B_Visualiza) {
        TF_EntryGrid2::B_PrintClick(Sender);
        return;
    }
    Imprimir = Sender == B_Imprime;
    limpaDadosTitulo();
    ui::Dialogs& d = ui::Dialogs::instance();
    if (DBGrid1->selectedCount() == 0) {
        d.information(kSelecione);
        return;
    }
    // Trimming makes a setting of only blanks count as empty, which selects the built-in page.
    const QString rotina = BuscaConfig(QStringLiteral("imprime_ctrc")).toString().trimmed();
    TRDprint& rd = *RDprint1;
    // Both options are set on each click because the printer object is reused. A preview gets an
    // inactive print button, since that path skips EtapaTitulo and GerarNotaFrete below.
    rd.OpcoesPreview.Preview = !Imprimir;
    rd.OpcoesPreview.BotaoImprimir = Imprimir ? Ativo : Inativo;
    // Records that the job is already open. The early exits use it to know whether there is
    // something to discard, and the built-in path uses it to avoid opening twice.
    bool aberto = false;
    if (Imprimir) {
        if (!rotina.isEmpty()) {
            try {
                // The result is dropped: the lookup is made only so that a routine that cannot be
                // loaded stops the print here, before GerarNotaFrete. Imprime receives the name
                // again later.
                TabelaExportacoes::Procura<RotinaCtrc>(rotina);
            } catch (const ErroCarregandoDll&) {
                d.error(QString::fromUtf16(FalhasImpressao::Ctrc.Texto));
                return;
            }
        } else {
            rd.Abrir();
            aberto = true;
            // The job is open by now, so a failed destination check has to discard it before the
            // exception goes on.
            try {
                rd.VerificaDestino();
            } catch (...) {
                rd.Descartar();
                throw;
            }
        }
        // A false answer from EtapaTitulo ends the click without generating or printing anything;
        // an exception does the same but is passed on. Both ways drop the open job.
        bool segue = false;
        try {
            segue = EtapaTitulo();
            if (segue)
                GerarNotaFrete(0);
        } catch (...) {
            if (aberto)
                rd.Descartar();
            throw;
        }
        if (!segue) {
            if (aberto)
                rd.Descartar();
            return;
        }
    }
    if (!rotina.isEmpty()) {
        // The routine borrows these objects; get() leaves ownership of the printers with this
        // form. The fields are refilled on each print so that it sees the current selection and
        // mode.
        Repasse.Q_Fretes = Q_Fretes;
        Repasse.Selecionados = DBGrid1->selectedKeys();
        Repasse.Q_Empresa = Q_Empresa;
        Repasse.Imprimir = Imprimir;
        Repasse.RDprint1 = RDprint1.get();
        Repasse.RDprint = RDprint.get();
        Repasse.Q_PropriedadeRural = Q_PropriedadeRural;
        // The routine is given the address of a pointer to Repasse, not Repasse itself, so a named
        // local pointer is needed to take that address.
        TRepasseCtrc* repasse = &Repasse;
        TabelaExportacoes::Imprime<RotinaCtrc>(rotina, FalhasImpressao::Ctrc, &repasse);
        return;
    }
    if (!aberto)
        rd.Abrir();
    // locate moves the list's current row and the loop may throw, so FiltrarTipo is tied to scope
    // exit. It runs after Fechar on success and also when an exception leaves the method.
    const auto fim = qScopeGuard([this] { FiltrarTipo(); });
    try {
        bool primeiro = true;
        // A key no longer found in the list is skipped without using a page, because primeiro
        // changes only after a hit. With keys 10, 11 and 12 and 10 missing, 11 goes on the first
        // page and one page break comes before 12.
        for (const QVariant& id : DBGrid1->selectedKeys()) {
            if (!Q_Fretes->locate(QStringLiteral("ID_FRETE_CTRC"), id))
                continue;
            if (!primeiro)
                rd.Novapagina();
            primeiro = false;
            ImprimeFrete();
        }
    } catch (...) {
        // A second failure while closing is swallowed so that the rethrow below reports the
        // original error.
        try {
            rd.Fechar();
        } catch (...) {
        }
        throw;
    }
    rd.Fechar();
}

// Prints the row Q_Fretes stands on, so the caller must locate the bill first. Positions are row
// then column on the form and have to change together with it.
void TF_Fretes_CTRC::ImprimeFrete()
{
    TRDprint& rd = *RDprint1;
    db::Query& q = *Q_Fretes;
    const auto t = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
    const auto v = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asFloat(); };
    const auto f = [&v](const char* mascara, const char* c) {
        return FormatFloat(QString::fromLatin1(mascara), v(c)).trimmed();
    };
    // Takes the first text unless it is empty or only blanks, then the second.
    const auto ou = [](const QString& a, const QString& b) { return a.trimmed().isEmpty() ? b : a; };
    const QString cidade = BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("CIDADE"),
                                      QStringLiteral("CODIGO_EMPRESA"), {}, Empresa())
                               .toString();
    rd.Imp(3, 77, f("000000", "NUMERO_CTRC"));
    rd.Imp(6, 79, t("CODIGO_FRETE"));
    rd.Imp(7, 57, cidade);
    // The mid calls depend on this exact mask: day at index 0, month at 3, year at 6. Each part
    // goes into its own box on row 7.
    const QString emissao = q.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    rd.Imp(7, 74, emissao.mid(0, 2));
    rd.Imp(7, 78, emissao.mid(3, 2));
    rd.Imp(7, 81, emissao.mid(6, 4));

    struct Propriedade {
        QString nome, cidade, uf, cpf, inscricao;
    };
    // Sender and addressee share this one query, so the values are copied out before the next call
    // reopens it. It is closed first so that the new ID takes effect, and an ID without a row
    // yields empty texts.
    const auto propriedade = [this](const QVariant& id) {
        Propriedade p;
        db::Query& r = *Q_PropriedadeRural;
        r.close();
        r.paramByName(QStringLiteral("ID")).setAsFloat(id.toDouble());
        r.open();
        if (!r.isEmpty())
            p = {r.fieldByName(QStringLiteral("Propriedade")).asString(), r.fieldByName(QStringLiteral("Cidade")).asString(),
                 r.fieldByName(QStringLiteral("UF")).asString(), r.fieldByName(QStringLiteral("CPF")).asString(),
                 r.fieldByName(QStringLiteral("Inscricao")).asString()};
        return p;
    };
    rd.Imp(9, 13, t("NOME_REMETENTE"));
    // With a rural property the sender's name stays, but address, city, state, tax number and
    // registration come from the property, in the same positions as the register's data.
    if (v("PROPRIEDADE_RURAL_REMETENTE") == 1) {
        const Propriedade p = propriedade(q.fieldByName(QStringLiteral("ID_PROPRIEDADE_REMETENTE")).value());
        rd.Imp(10, 13, p.nome);
        rd.Imp(11, 13, p.cidade);
        rd.Imp(11, 65, p.uf);
        rd.Imp(12, 13, p.cpf);
        rd.Imp(12, 61, p.inscricao);
    } else {
        rd.Imp(10, 13, t("END_REMETENTE"));
        rd.Imp(11, 13, t("CID_REMETENTE"));
        rd.Imp(11, 65, t("UF_REMETENTE"));
        rd.Imp(12, 13, t("CPF_CNPJ_REMETENTE"));
        rd.Imp(12, 61, t("RG_INSC_REMETENTE"));
    }
    rd.Imp(14, 13, t("NOME_DESTINATARIO"));
    // Unlike the sender, the addressee may have an address written on the bill itself, and that
    // wins field by field over the property or the register. The tax number and registration have
    // no such override.
    if (v("PROPRIEDADE_RURAL_DESTINATARIO") == 1) {
        const Propriedade p = propriedade(q.fieldByName(QStringLiteral("ID_PROPRIEDADE_DESTINATARIO")).value());
        rd.Imp(15, 13, ou(t("ENDERECO_DESTINATARIO"), p.nome));
        rd.Imp(16, 13, ou(t("CIDADE_DESTINATARIO"), p.cidade));
        rd.Imp(16, 65, ou(t("UF_DESTINATARIO"), p.uf));
        rd.Imp(17, 13, p.cpf);
        rd.Imp(17, 61, p.inscricao);
    } else {
        rd.Imp(15, 13, ou(t("ENDERECO_DESTINATARIO"), t("END_DESTIN")));
        rd.Imp(16, 13, ou(t("CIDADE_DESTINATARIO"), t("CID_DESTIN")));
        rd.Imp(16, 65, ou(t("UF_DESTINATARIO"), t("UF_DESTIN")));
        rd.Imp(17, 13, t("CPF_CNPJ_DESTINATARIO"));
        rd.Imp(17, 61, t("RG_INSC_DESTINATARIO"));
    }
    // Names are cut at 48 characters to stay inside their box. On the city row the state is added
    // after the cut, so a long city cannot push it out.
    rd.ImpF(19, 8, t("NOME_CONSIGNATARIO").left(48), k17);
    rd.ImpF(20, 8, t("ENDERECO_CONSIGNATARIO").left(48), k17);
    rd.ImpF(21, 8, t("CIDADE_CONSIGNATARIO").left(48) + QStringLiteral(" - ") + t("UF_CONSIGNATARIO"), k17);
    // Value 0 puts the mark in column 15; every other value puts it in column 26.
    rd.Imp(22, v("QUEMPAGA") == 0 ? 15 : 26, QStringLiteral("X"));
    QString consignatario;
    if (!t("CPF_CNPJ_CONSIGNATARIO").isEmpty())
        consignatario = QStringLiteral("CNPJ:") + t("CPF_CNPJ_CONSIGNATARIO");
    if (!t("RG_INSC_CONSIGNATARIO").isEmpty())
        consignatario += QStringLiteral(" I.E.:") + t("RG_INSC_CONSIGNATARIO");
    rd.ImpF(23, 18, consignatario, k17);
    rd.Imp(23, 77, f("000000", "NUMERO_CTRC"));
    rd.Imp(27, 5, t("DESCRICAO_NATUREZA"));
    rd.Imp(27, 20, f("0", "QTDE_VOLUMES"));
    rd.Imp(27, 29, t("ESPECIE"));
    rd.Imp(27, 47, f("0.00", "PESO_FATURA"));
    rd.Imp(27, 57, t("M3_LITROS"));
    rd.Imp(27, 62, f("000000", "NOTA_SAIDA_TRANSPORTADA"));
    rd.ImpD(27, 83, f("0.00", "TOTAL_FATURA"));
    rd.Imp(31, 5, t("MARCA_VEICULO"));
    rd.Imp(31, 25, t("PLACA"));
    rd.ImpD(31, 55, t("CIDADE_PLACA"));
    rd.ImpD(31, 79, t("UF_PLACA"));
    rd.ImpF(35, 5, f("0.00", "PESO_FRETE"), k17);
    rd.Imp(35, 16, f("0.00", "VALOR_SUBTOTAL"));
    rd.ImpF(35, 26, f("0.00", "VALOR_SEC_CAT"), k17);
    rd.ImpF(35, 29, f("0.00", "VALOR_DESPESAS"), k17);
    rd.ImpF(35, 32, f("0.00", "VALOR_PEDAGIO"), k17);
    rd.ImpF(35, 35, f("0.00", "VALOR_OUTROS"), k17);
    rd.Imp(35, 44, f("0.00", "VALOR_TOTAL"));
    // Without a positive rate the base, rate and tax boxes stay blank instead of showing zeros.
    if (v("ALIQUOTA") > 0) {
        rd.Imp(35, 59, f("0.00", "BASE_CALCULO"));
        rd.Imp(35, 68, f("0.0", "ALIQUOTA"));
        rd.Imp(35, 79, f("0.00", "VALOR_ICMS"));
    }
    rd.Imp(38, 6, t("CIDADE_COLETA"));
    rd.Imp(38, 46, t("CIDADE_ENTREGA"));

    // The remarks and the insurance data are joined into one running text, which is cut into rows
    // at the end. Line breaks are removed first because a break inside a piece would upset the
    // fixed rows.
    QString obs = RemoveChar(t("OBSERVACAO"));
    for (auto [rotulo, campo] : {std::pair{" RNTRC ", "NUMERO_RNTRC"}, std::pair{" SEGURADORA ", "SEGURADORA"},
                                 std::pair{" APOLICE ", "NUMERO_APOLICE"}, std::pair{" AVERBACAO ", "AVERBACAO"}})
        if (!t(campo).trimmed().isEmpty())
            obs += RemoveChar(QString::fromLatin1(rotulo) + t(campo));
    // Who answers for the insurance is mentioned only if an insurer is filled in.
    if (!t("SEGURADORA").trimmed().isEmpty()) {
        static const char* const responsaveis[] = {"REMETENTE",    "EXPEDIDOR",     "RECEBEDOR",
                                                   "DESTINATARIO", "EMITENTE CTE", "TOMADOR DO SERVICO"};
        obs += QStringLiteral(" RESPONSAVEL SEGURO ");
        const db::Field& r = q.fieldByName(QStringLiteral("RESPONSAVEL_SEGURO"));
        // Null becomes -1 because 0 is a real code, REMETENTE. Codes index the table above, so 4
        // prints EMITENTE CTE, and the range check keeps anything outside 0 to 5 from reading past
        // it.
        const int k = r.isNull() ? -1 : r.asInteger();
        if (k >= 0 && k <= 5)
            obs += QString::fromLatin1(responsaveis[k]);
    }
    obs = UmaLinha(obs).trimmed();
    // Covers exactly the seven rows the remarks use, 40 to 46; if the number of rows below
    // changes, this range must follow.
    rd.EspacamentoLinhas(40, 46, Oito);
    // The first row starts two columns further right and takes 54 characters, the next six take 56
    // each, so 390 fit and the rest is dropped. A text of 200 fills rows 40 to 42 with characters
    // 0 to 165 and puts the last 34 on row 43; mid returns an empty text for the rows after that.
    rd.ImpF(40, 59, obs.mid(0, 54), k20);
    for (int k = 0; k < 6; ++k)
        rd.ImpF(41 + k, 57, obs.mid(54 + k * 56, 56), k20);
}

// "&Manifesto": the manifest list, not shown, on a new manifest of the
// current bill.
void TF_Fretes_CTRC::SpeedButton1Click(QObject*)
{
    // The selection only opens the way: the bill used is the list's current row, not each selected
    // one.
    if (DBGrid1->selectedCount() == 0) {
        ui::Dialogs::instance().information(QStringLiteral("É necessário selecionar o(s) fretes !"));
        DBGrid1->setFocus();
        return;
    }
    // The list lives on the stack, so it is gone when this method returns. The guard is declared
    // after it and therefore runs first, clearing the global pointer before the object is
    // destroyed, even on an exception.
    TF_ManifestoCarga lista(this);
    F_ManifestoCarga = &lista;
    const auto solta = qScopeGuard([] { F_ManifestoCarga = nullptr; });
    lista.Q_Empresa->open();
    lista.DBLookupComboBox1->setKeyValue(Empresa());
    // Runs after the company has been chosen in the combo box, and the frete flag is set before
    // the new manifest is started; keep this order, as each call finds the state set above it.
    lista.Atualizar();
    lista.frete = true;
    lista.B_NovoClick(lista.B_Novo);
}

// The manifests of the current bill become printed in the transaction
// committed right before the job is sent: a failure while composing marks
// none, a failure sending leaves them printed.
void TF_Fretes_CTRC::SpeedButton2Click(QObject*)
{
    if (DBGrid1->selectedCount() == 0) {
        ui::Dialogs::instance().information(QStringLiteral("É necessário selecionar o frete !"));
        DBGrid1->setFocus();
        return;
    }
    // The id is copied into the callback below, so the update hits the same bill even if the
    // list's current row moves while the manifests are printed.
    const double id = Q_Fretes->fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat();
    manifesto::ImprimeDoFrete(*RDprint, sessao(), id, Empresa(), [id] {
        db::Params p;
        p.add(QStringLiteral("ID_FRETE_CTRC")).setAsFloat(id);
        // The condition is the bill alone, so one statement marks all of its manifests, including
        // those that already have 'I'.
        sessao().exec(QStringLiteral("UPDATE /*PRG# 5111*/ KORVA_PEC.MANIFESTO_CARGA SET SITUACAO = 'I'"
                                     " WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC"),
                      p);
    });
}

} // namespace korva
