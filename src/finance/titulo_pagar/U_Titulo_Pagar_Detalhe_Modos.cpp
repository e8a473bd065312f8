// The payable title detail's show sequence and its edit modes: each rule is
// a routine run in the show order, so a later rule wins on the same control.
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Valores.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QTabWidget>

namespace korva {

namespace {

// Runs one statement on the default session with a single float bind. The name is bound once even
// when the text repeats it, as the union in RG_OrigemClick does with :CHAVE. Going through the
// default session also puts the update and delete there inside the transaction that method opens.
db::Result le(const QString& sql, const char* nome, double valor)
{
    db::Params p;
    p.add(QString::fromLatin1(nome), db::DataType::Float).setValue(valor);
    return db::Session::defaultSession()->exec(sql, p);
}

QString texto(db::Query& q, const char* campo)
{
    return q.fieldByName(QString::fromLatin1(campo)).asString();
}

} // namespace

// Loads labels, formats and queries first, then runs the enabling rules, then the net value. Each
// rule overwrites the state of its controls, so moving a call changes the outcome. Example: for a
// new title with ORIGEM M, RegraEmpresaNovo opens DBEdit20 and TravaNotaEntrada later closes it,
// so the company ends up closed.
void TF_Titulo_Pagar_Detalhe::FormShow(QObject* Sender)
{
    gravou_ao_fechar = false;
    db::Query& q = titulo();
    const QString origem = texto(q, "ORIGEM");
    if (auto* obs = findChild<QTabWidget*>(QStringLiteral("pgcObservacao")))
        obs->setCurrentIndex(0);
    // The same three origins are tested in RegraSituacaoAprovacao and in RG_OrigemChange, so a
    // change to this list belongs in all three.
    mostraNotaEntrada(origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A"));
    if (auto* l = findChild<QLabel*>(QStringLiteral("Label6")))
        l->setText(BuscaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C")
                       ? QStringLiteral("Movimento")
                       : QStringLiteral("Emissão"));
    // The first enabled control of the chain wins; DBEdit15 is the fallback and is taken without a
    // test.
    FirstTabField = RG_Origem->isEnabled() ? static_cast<QWidget*>(RG_Origem)
                    : controle("DBEdit13")->isEnabled() ? controle("DBEdit13")
                    : controle("DBEdit20")->isEnabled() ? controle("DBEdit20")
                                                        : controle("DBEdit15");
    TF_DetailGrid2::FormShow(Sender);
    plano_contas_unificado = BuscaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    PageControl1->setCurrentIndex(0);
    const QString formato = q.fieldByName(QStringLiteral("VALOR")).displayFormat();
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO",
                          "DESCONTO_DIARIO"})
        q.fieldByName(QString::fromLatin1(c)).setDisplayFormat(formato);
    LegendasRodape();
    // The daily quotation as stored.
    const QString indice = texto(q, "CODIGO_INDICE");
    // The quotation shows just for a third currency: an empty index, the national currency and the
    // first foreign one each hide it.
    const bool cotacao = !indice.isEmpty() && indice != BuscaConfig(QStringLiteral("MOEDA_NACIONAL")).toString() &&
                         indice != BuscaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1")).toString();
    Label45->setVisible(cotacao);
    controle("DBText28")->setVisible(cotacao);
    // Closed first so that the new text and binds apply to the next open. It must be open before
    // the rules run, since TravaMoeda takes a row here as the sign of a payment.
    Q_Baixa->close();
    Q_Baixa->setSql(titulo_pagar::SqlBaixa());
    Q_Baixa->paramByName(QStringLiteral("sequencial")).setAsFloat(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    // With a valid date and an invalid QTime, Qt uses midnight, so HOJE is the server's day
    // without its time.
    Q_Baixa->paramByName(QStringLiteral("HOJE")).setAsDateTime(QDateTime(DataServidor().date(), QTime()));
    Q_Baixa->open();
    AbreResumo();
    AbreCusto();
    AbreOcorrencia();
    AbreAnexos();
    AbreNotaEntrada();
    AbreFavorecido();
    AbreHistoricos();
    // origem still holds the value read at the top, so just a title that came without an origin
    // gets this default. The rules below read the field again and treat it as M.
    if (editando() && origem.isEmpty())
        q.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("M"));
    const db::Result cheque = le(QStringLiteral("SELECT /*PRG #4044*/ PEDIDO_CHEQUE FROM KORVA_FIN.TITULO_PAGAR"
                                                " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
                                 "CHAVE", q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    if (cheque.rows() > 0 && cheque.text(0, 0).toDouble() == 1)
        ui::Dialogs::instance().information(QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"));
    // Goes before AtivaDesativaControle, which consults the altera_distribuicao set here.
    RegraSituacaoAprovacao();
    RegraIntegracao();
    gerou_parcela = 0;
    AtivaDesativaControle();
    RegraLocalMetodoC();
    // A return fills the title from values held by the list form. It comes after
    // AtivaDesativaControle, which may enable Novo1 again, and before Calcula_Valor_Liquido, so
    // that the calculation runs with the new VALOR in place.
    if (m_lista->utiliza_devolucao == 1) {
        q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(m_lista->v_EmpresaDevolucao);
        q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(m_lista->v_ClienteDevolucao);
        q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))
            .setAsString(BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                    QStringLiteral("CODIGO_FORNECEDOR"), QString(), m_lista->v_ClienteDevolucao)
                             .toString());
        q.fieldByName(QStringLiteral("VALOR")).setAsFloat(m_lista->v_ValorDevolucao);
        q.fieldByName(QStringLiteral("DATA_EMISSAO")).setAsDateTime(DataServidor());
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
        focaCampo("DBEdit1");
    }
    TravaMoeda();
    RegraEmpresaNovo();
    SugereLocalCobranca();
    BotoesConversaoFolha();
    TravaFolha();
    AtualizaPainelFechamentoCambio();
    RegraAdiantamento();
    desabilita_origem_avulso();
    TravaAlteracaoLista();
    TravaNotaFechada();
    habilita_origem_previsao();
    BarraContrato();
    TravaNotaEntrada();
    Cores();
    TravaCapitalGiro();
    AtualizaDataEmissao();
    // Decides visibility from the checked button, after rules that passed a value of their own to
    // mostraNotaEntrada. An approved title with its D button checked got true in
    // RegraSituacaoAprovacao and gets false here.
    RG_OrigemChange();
    Calcula_Valor_Liquido();
}

// Sets the company both ways, so a call also reopens one that was closed before. A caller that
// must keep it closed has to do so afterwards.
void TF_Titulo_Pagar_Detalhe::RegraEmpresa()
{
    const bool replica = BuscaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
    ativa({"DBEdit20", "b_Empresa"}, !replica);
    escrita(controle("DBEdit20"), !replica);
}

// New and unapproved titles are opened; an approved one is closed except for DBEdit1 and the
// memos, or partly opened when ORIGEM is P. Situations A and V count as approved, anything else
// does not. Example for DBEdit7: situation N with origin D enables it, A with D disables it, A
// with P enables it.
void TF_Titulo_Pagar_Detalhe::RegraSituacaoAprovacao()
{
    db::Query& q = titulo();
    const QString origem = texto(q, "ORIGEM");
    const bool nota = origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
    // Tested before the configuration, so a new title is opened even where APROVACAO_PAGAMENTO is
    // not 1.
    if (q.state() == db::DatasetState::Insert) {
        if (!deNotaEntrada())
            RG_Origem->setEnabled(true);
        ativa({"DBEdit20", "b_Empresa", "DBEdit15", "B_Especie", "DBEdit1", "DBDateEdit2", "DBDateEdit3", "DBEdit4",
               "b_indice", "DBEdit7", "DBEdit2", "b_Fornecedor"},
              true);
        mostraNotaEntrada(nota);
        return;
    }
    if (BuscaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1)
        return;
    const QString situacao = texto(q, "SITUACAO_APROVACAO");
    const bool aprovado = situacao == QLatin1String("A") || situacao == QLatin1String("V");
    if (!aprovado) {
        if (!deNotaEntrada())
            RG_Origem->setEnabled(true);
        ativa({"DBEdit15", "B_Especie", "DBEdit1", "DBDateEdit2", "DBDateEdit3", "DBEdit4", "b_indice", "DBEdit7",
               "DBEdit2", "b_Fornecedor", "AdrockDBCalcEdit4", "DBComboBox1", "DBDateEdit4"},
              true);
        cor("DBComboBox1");
        mostraNotaEntrada(nota);
        RegraEmpresa();
        return;
    }
    if (origem != QLatin1String("P")) {
        ativa({"DBEdit13", "B_Local", "DBEdit15", "B_Especie", "DBDateEdit1", "DBDateEdit2", "DBDateEdit3", "DBEdit4",
               "b_indice", "DBEdit7", "DBEdit2", "b_Fornecedor", "AdrockDBCalcEdit4", "DBComboBox1", "DBDateEdit4"},
              false);
        if (!deNotaEntrada())
            RG_Origem->setEnabled(false);
        ativa({"DBEdit1"}, true);
        mostraNotaEntrada(true);
        escrita(edmObservacao, true);
        escrita(edmObservacaoPagEletronico, true);
        cor("DBComboBox1");
    } else {
        if (!deNotaEntrada())
            RG_Origem->setEnabled(true);
        ativa({"DBEdit15", "B_Especie", "DBEdit1", "DBDateEdit2", "DBDateEdit3", "DBEdit4", "b_indice", "DBEdit7"}, true);
        mostraNotaEntrada(false);
    }
    // Both approved cases come through here, because their lists above leave DBEdit20 out.
    RegraEmpresa();
    const db::Result f = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM KORVA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO"),
        [] {
            db::Params p;
            p.add(QStringLiteral("USUARIO"), db::DataType::String).setValue(UsuarioBanco());
            return p;
        }());
    // Without an employee row for the database user, altera_distribuicao and the three buttons
    // stay as they were.
    if (f.rows() > 0) {
        altera_distribuicao = f.text(0, 0).toDouble() != 0;
        ativa({"b_adiciona", "b_modifica", "b_exclui"}, altera_distribuicao);
    }
}

// Gives the origin group back to an integrated title, even one RegraSituacaoAprovacao has just
// closed, hence its place right after that rule. It needs both the date and a non-zero record
// number, and it never closes the group.
void TF_Titulo_Pagar_Detalhe::RegraIntegracao()
{
    db::Query& q = titulo();
    if (!q.fieldByName(QStringLiteral("DATA_INTEGRACAO")).isNull() &&
        q.fieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX")).asFloat() != 0 && !deNotaEntrada())
        RG_Origem->setEnabled(true);
}

// AtivaOuDesativa opens the controls; otherwise they are closed and the company's
// ALTERA_TITULO_PAGAR decides whether a smaller group is given back. The origin group is held here
// by its read-only flag, which is separate from the enabled state the other rules set.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle()
{
    const char* const documento[] = {"DBEdit4", "dbMultaPerc", "dbMoraPerc", "DBEdit12", "DBEdit8", "DBEdit9",
                                     "DBEdit16", "DBEdit10", "DBEdit11", "DBEdit14", "b_indice", "b_Banco"};
    if (AtivaOuDesativa) {
        RegraEmpresa();
        ativa({"DBEdit13", "B_Local"}, true);
        if (!deNotaEntrada()) {
            RG_Origem->setReadOnly(false);
            B_Novo->setVisible(true);
            Novo1->setEnabled(true);
        }
        b_parcela->setEnabled(true);
        ativa({"b_adiciona", "b_modifica", "b_exclui"}, true);
        Adiciona1->setEnabled(true);
        Modifica1->setEnabled(true);
        Exclui1->setEnabled(true);
        for (const char* n : documento)
            ativa({n}, true);
        escrita(edmObservacao, true);
        escrita(edmObservacaoPagEletronico, true);
        ativa({"b_add_ocorrencia", "b_del_ocorrencia"}, true);
        ativa({"DBEdit1", "b_Matricula", "dbEdtTaxaBoleto"}, true);
        cxGridAnexos->setEnabled(true);
        return;
    }
    ativa({"DBEdit13", "B_Local"}, false);
    if (!deNotaEntrada())
        RG_Origem->setReadOnly(true);
    // Enabled in both modes; RegraAdiantamento and TravaNotaFechada may close it later.
    b_parcela->setEnabled(true);
    // A user with the distribution right keeps the buttons as RegraSituacaoAprovacao left them.
    if (!altera_distribuicao)
        ativa({"b_adiciona", "b_modifica", "b_exclui"}, false);
    Novo1->setEnabled(false);
    Adiciona1->setEnabled(false);
    Modifica1->setEnabled(false);
    Exclui1->setEnabled(false);
    B_Novo->setEnabled(false);
    for (const char* n : documento)
        ativa({n}, false);
    ativa({"dbEdtTaxaBoleto"}, false);
    // The query belongs to the list form, so it is run again for this title's company. No row bars
    // the change just as a zero does.
    m_lista->Q_BloqueiaAlteracaoTitulo->close();
    m_lista->Q_BloqueiaAlteracaoTitulo->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setAsFloat(titulo().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    m_lista->Q_BloqueiaAlteracaoTitulo->open();
    const bool altera = !m_lista->Q_BloqueiaAlteracaoTitulo->isEmpty() &&
                        m_lista->Q_BloqueiaAlteracaoTitulo->fieldByName(QStringLiteral("ALTERA_TITULO_PAGAR")).asFloat() != 0;
    // Has to come before the test of altera below: without replication it opens DBEdit20, and in
    // the other order it would reopen the company of a barred title.
    RegraEmpresa();
    ativa({"DBEdit15", "DBEdit2", "B_Especie", "b_Fornecedor", "DBDateEdit2", "DBDateEdit3", "DBEdit7",
           "AdrockDBCalcEdit4", "DBComboBox1", "DBDateEdit4", "DBEdit1", "b_Matricula"},
          altera);
    // Nothing of a barred title may be typed, its company neither.
    if (!altera)
        ativa({"DBDateEdit1", "DBEdit20", "b_Empresa"}, false);
    cor("DBComboBox1");
    escrita(edmObservacao, altera);
    escrita(edmObservacaoPagEletronico, false);
}

// A stored record number opens DBEdit13 and the supplier; without one, the days left to the
// original due date decide on DBEdit13 while editing. Number and situation come from the table, so
// unsaved changes do not count.
void TF_Titulo_Pagar_Detalhe::RegraLocalMetodoC()
{
    if (BuscaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() != QLatin1String("METODO_C"))
        return;
    db::Query& q = titulo();
    const db::Result r = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG #4044*/ NUMERO_RECNO_DATAFLEX, SITUACAO_APROVACAO FROM KORVA_FIN.TITULO_PAGAR"
                       " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
        [&q] {
            db::Params p;
            p.add(QStringLiteral("CHAVE"), db::DataType::Float).setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
            return p;
        }());
    const bool recno = r.rows() > 0 && !r.isNull(0, 0);
    if (recno) {
        ativa({"DBEdit13", "B_Local", "DBEdit2", "b_Fornecedor"}, true);
        cor("DBEdit2");
    }
    if (!editando())
        return;
    const db::Field& venc = q.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    // More than 1 day is needed to open DBEdit13. With today the 10th, a due date on the 12th
    // gives 2 and opens it, while the 11th gives 1 and closes it. A missing date counts as 0 and
    // an overdue one is negative, so both close it.
    const qint64 dias = venc.isNull() ? 0 : DataServidor().date().daysTo(venc.asDateTime().date());
    if (recno)
        ativa({"DBEdit13", "B_Local"}, true);
    else if (q.state() == db::DatasetState::Edit)
        ativa({"DBEdit13", "B_Local"}, dias > 1);
    // Overrides the day count: the list form's titulo flag or a stored situation N opens the field
    // however near the due date is.
    if (q.state() == db::DatasetState::Edit &&
        (m_lista->titulo || (r.rows() > 0 && r.text(0, 1) == QLatin1String("N"))))
        ativa({"DBEdit13", "B_Local"}, true);
}

// Leaves early when DBEdit4 is already closed, because the call below would enable it for an
// unpaid title and undo an earlier lock. A closed Q_Baixa counts as unpaid.
void TF_Titulo_Pagar_Detalhe::TravaMoeda()
{
    if (!controle("DBEdit4")->isEnabled())
        return;
    const bool pago = Q_Baixa->active() && !Q_Baixa->isEmpty();
    ativa({"DBEdit4", "b_indice"}, !pago);
    cor("DBEdit4");
}

// Undoes RegraEmpresa for a title being inserted, which gets its company opened even with
// replication on.
void TF_Titulo_Pagar_Detalhe::RegraEmpresaNovo()
{
    if (titulo().state() != db::DatasetState::Insert)
        return;
    ativa({"DBEdit20", "b_Empresa"}, true);
    escrita(controle("DBEdit20"), true);
}

// Origin O cannot be picked on another title, and an O title cannot leave it, since its whole
// group is closed. While editing, L cannot be picked either. itemOrigem may give null, hence the
// tests.
void TF_Titulo_Pagar_Detalhe::BotoesConversaoFolha()
{
    if (texto(titulo(), "ORIGEM") != QLatin1String("O")) {
        if (QAbstractButton* b = itemOrigem("O"))
            b->setEnabled(false);
    } else {
        RG_Origem->setEnabled(false);
    }
    if (editando())
        if (QAbstractButton* b = itemOrigem("L"))
            b->setEnabled(false);
}

// Closes the listed controls of an L title and leaves the electronic payment text open. That memo
// needs both calls, since AtivaDesativaControle may have turned its writing off as well.
void TF_Titulo_Pagar_Detalhe::TravaFolha()
{
    if (texto(titulo(), "ORIGEM") != QLatin1String("L"))
        return;
    ativa({"DBEdit1", "DBEdit2", "DBEdit13", "DBEdit15", "DBEdit18", "DBEdit20", "DBEdit4", "DBEdit7", "dbMultaPerc",
           "dbMoraPerc", "DBEdit12", "DBEdit8", "DBEdit9", "DBEdit14", "DBEdit11", "DBEdit16", "DBEdit10",
           "dbEdtTaxaBoleto", "dbdtDocumento", "B_Local", "b_Empresa", "B_Especie", "b_Fornecedor", "B_Contrato",
           "b_Matricula", "b_indice", "b_Banco", "DBDateEdit1", "DBDateEdit2", "DBDateEdit3", "DBDateEdit4",
           "edmObservacao", "DBComboBox1", "AdrockDBCalcEdit4", "RG_Origem"},
          false);
    ativa({"edmObservacaoPagEletronico"}, true);
    escrita(edmObservacaoPagEletronico, true);
}

// Item 2 follows AdiantamentoFornecedorDetalhe on any title; the rest concerns titles that are
// already advances. It must follow AtivaDesativaControle, which enables b_parcela in both modes.
void TF_Titulo_Pagar_Detalhe::RegraAdiantamento()
{
    RG_Origem->button(2)->setEnabled(AdiantamentoFornecedorDetalhe);
    if (texto(titulo(), "ORIGEM") != QLatin1String("A"))
        return;
    RG_Origem->setEnabled(false);
    ativa({"DBEdit2", "b_Fornecedor"}, false);
    b_parcela->setEnabled(false);
}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso()
{
    // A manual title may only be "Outras Despesas"; the other origins have screens of their own.
    const QString origem = texto(titulo(), "ORIGEM");
    if (!m_lista->isVisible() || (origem != QLatin1String("D") && origem != QLatin1String("P")))
        return;
    // Sets the seven items one by one, so item 2 goes off again even if RegraAdiantamento has just
    // enabled it.
    for (int i = 0; i <= 6; ++i)
        RG_Origem->button(i)->setEnabled(i == 3);
}

// Applies to an existing title edited while the list is visible. It comes before
// habilita_origem_previsao, which reopens several of these controls for a P title.
void TF_Titulo_Pagar_Detalhe::TravaAlteracaoLista()
{
    if (titulo().state() != db::DatasetState::Edit || !m_lista->isVisible())
        return;
    ativa({"DBEdit20", "b_Empresa", "DBEdit15", "B_Especie", "DBEdit1", "DBEdit2", "b_Fornecedor", "DBDateEdit2",
           "DBDateEdit3", "DBEdit4", "b_indice", "DBEdit7", "DBEdit11", "RG_Origem", "AdrockDBCalcEdit4", "DBDateEdit4"},
          false);
}

// A closed invoice or a filled SEQUENCIAL_TRIBUTACAO_ENTRADA brings the blanket lock, and
// b_modifica comes back in both cases. Just the second case, without a closed invoice, also gets
// the notes and occurrences back. The reopening has to follow the HabilitaControles calls, or they
// would close it again.
void TF_Titulo_Pagar_Detalhe::TravaNotaFechada()
{
    if (!v_nota_entrada_fechado && titulo().fieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).isNull())
        return;
    HabilitaControles(Panel1, false);
    HabilitaControles(PageControl1, false);
    ativa({"b_modifica"}, true);
    ativa({"b_adiciona", "b_parcela", "b_exclui"}, false);
    if (v_nota_entrada_fechado) {
        ativa({"AdrockDBCalcEdit4", "DBComboBox1"}, false);
    } else {
        escrita(edmObservacao, true);
        escrita(edmObservacaoPagEletronico, true);
        ativa({"edmObservacao", "edmObservacaoPagEletronico", "TabSheet5", "b_add_ocorrencia", "b_del_ocorrencia"}, true);
    }
}

// Reopens a P title under edit when its situation is N or V; one with A stays as the earlier rules
// left it. It must follow TravaAlteracaoLista, which closes the same dates, DBEdit7, DBEdit1 and
// DBEdit15.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao()
{
    db::Query& q = titulo();
    const QString situacao = texto(q, "SITUACAO_APROVACAO");
    if (q.state() != db::DatasetState::Edit || texto(q, "ORIGEM") != QLatin1String("P") ||
        (situacao != QLatin1String("N") && situacao != QLatin1String("V")))
        return;
    ativa({"DBDateEdit2", "DBDateEdit3", "DBEdit7", "DBEdit1", "DBEdit15", "B_Especie", "RG_Origem"}, true);
    for (const char* n : {"DBDateEdit2", "DBDateEdit3", "DBEdit7", "DBEdit1", "DBEdit15"})
        cor(n);
    escrita(edmObservacao, true);
    escrita(edmObservacaoPagEletronico, true);
    ativa({"b_adiciona", "b_modifica", "b_exclui"}, true);
    for (int i = 0; i <= 6; ++i)
        RG_Origem->button(i)->setEnabled(i == 3);
}

// A T title offers no way to start a new one: button, action and shortcut are each taken away.
// Runs after AtivaDesativaControle, which may make B_Novo visible.
void TF_Titulo_Pagar_Detalhe::BarraContrato()
{
    if (texto(titulo(), "ORIGEM") != QLatin1String("T"))
        return;
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
    Novo1->setShortcut({});
}

// Holds in insertion too, so it must come after RegraEmpresaNovo and the other rules that open
// these controls.
void TF_Titulo_Pagar_Detalhe::TravaNotaEntrada()
{
    if (texto(titulo(), "ORIGEM") == QLatin1String("M"))
        ativa({"DBEdit20", "b_Empresa", "DBEdit2", "b_Fornecedor"}, false);
}

// Runs once the locks have set these fields. DBDateEdit1 is the exception: AtualizaDataEmissao
// changes it later and calls cor for it again.
void TF_Titulo_Pagar_Detalhe::Cores()
{
    for (const char* n : {"DBEdit20", "DBEdit15", "DBEdit1", "DBDateEdit1", "DBDateEdit2", "DBDateEdit3", "DBEdit7",
                          "DBEdit2", "DBEdit4"})
        cor(n);
}

void TF_Titulo_Pagar_Detalhe::TravaCapitalGiro()
{
    // Only a working-capital operation sets it; none does in this module.
}

// Sets DBDateEdit1 outright from the rule kept in TF_Titulo_Pagar, replacing what earlier rules
// decided.
void TF_Titulo_Pagar_Detalhe::AtualizaDataEmissao()
{
    ativa({"DBDateEdit1"}, TF_Titulo_Pagar::habilitarDataEmissao(titulo()));
    cor("DBDateEdit1");
}

// The academic setting chooses which items go off. On a title that is not O, items O and L are
// closed with it on, and C and O with it off. desabilita_origem_avulso comes last because it may
// narrow the choice to item 3 alone.
void TF_Titulo_Pagar_Detalhe::EscolhasOrigem()
{
    const bool academico = BuscaConfig(QStringLiteral("utiliza_academico")).toInt() == 1;
    if (texto(titulo(), "ORIGEM") != QLatin1String("O")) {
        if (QAbstractButton* b = academico ? itemOrigem("O") : itemOrigem("C"))
            b->setEnabled(false);
    } else {
        RG_Origem->setEnabled(false);
    }
    if (QAbstractButton* b = academico ? itemOrigem("L") : itemOrigem("O"))
        b->setEnabled(false);
    RG_Origem->button(2)->setEnabled(AdiantamentoFornecedorDetalhe);
    desabilita_origem_avulso();
}

// Remembers the choice on entering the group, so that RG_OrigemClick can go back to it if the user
// refuses the deletion.
void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter()
{
    oldOrigem = RG_Origem->itemIndex();
}

// Follows the checked button and falls back to the stored ORIGEM when none is checked. The
// contract controls need origin T and a zero CONTRATO_CAMBIO.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange()
{
    db::Query& q = titulo();
    const QString v = RG_Origem->itemIndex() < 0 ? texto(q, "ORIGEM") : RG_Origem->values().value(RG_Origem->itemIndex());
    mostraNotaEntrada(v == QLatin1String("M") || v == QLatin1String("T") || v == QLatin1String("A"));
    const bool contrato = v == QLatin1String("T") && q.fieldByName(QStringLiteral("CONTRATO_CAMBIO")).asFloat() == 0;
    Label40->setVisible(contrato);
    controle("DBEdit18")->setVisible(contrato);
    B_Contrato->setVisible(contrato);
    const bool academico = v == QLatin1String("C");
    lblDocumento->setVisible(academico);
    controle("dbdtDocumento")->setVisible(academico);
    b_Matricula->setVisible(academico);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemClick()
{
    db::Query& q = titulo();
    const int i = RG_Origem->itemIndex();
    if (i == 0) {
        mostraNotaEntrada(true);
        ativa({"DBEdit20"}, false);
        if (editando())
            q.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("M"));
    } else if (i == 1 || i == 2) {
        mostraNotaEntrada(true);
        ativa({"DBEdit20"}, false);
    } else {
        mostraNotaEntrada(false);
        ativa({"DBEdit20"}, true);
    }
    // In an edit the replication setting replaces the DBEdit20 state chosen above; in an insertion
    // the choice above stands.
    if (q.state() == db::DatasetState::Edit)
        RegraEmpresa();
    cor("DBEdit2");
    cor("DBEdit20");
    SugereLocalCobranca();
    RG_OrigemChange();
    // Items 0 to 2 may keep their invoices, so just the later items go on to the question about
    // deleting links.
    if (i <= 2)
        return;
    const double chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    const bool temNotas =
        le(QStringLiteral("SELECT /*PRG #4044*/ 1 FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"
                          " AND SEQUENCIAL_NOTA_ENTRADA IS NOT NULL UNION ALL SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA"
                          " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
           "CHAVE", chave)
            .rows() > 0;
    if (!temNotas)
        return;
    if (ui::Dialogs::instance().message(QStringLiteral("As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?"),
                                        ui::MsgType::Warning, ui::Yes | ui::No) == ui::Yes) {
        // Both at once, whether or not the title is saved afterwards.
        db::Session& s = *db::Session::defaultSession();
        // Joins a transaction that is already open and leaves its commit or rollback to whoever
        // started it. Otherwise both statements are committed here together, or undone together on
        // an exception, which is passed on.
        const bool propria = !s.inTransaction();
        if (propria)
            s.startTransaction();
        try {
            le(QStringLiteral("UPDATE /*PRG #4044*/ KORVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL"
                              " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
               "CHAVE", chave);
            le(QStringLiteral("DELETE /*PRG #4044*/ FROM KORVA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
               "CHAVE", chave);
            if (propria)
                s.commit();
        } catch (...) {
            if (propria)
                s.rollback();
            throw;
        }
        return;
    }
    // Refused: the button and the field both return to the choice saved by RG_OrigemEnter. A value
    // of -1 means none was checked then, and nothing is restored.
    if (oldOrigem >= 0)
        RG_Origem->button(oldOrigem)->setChecked(true);
    if (editando() && oldOrigem >= 0)
        q.fieldByName(QStringLiteral("ORIGEM")).setAsString(RG_Origem->values().value(oldOrigem));
    RG_Origem->update();
    RG_Origem->setFocus();
}

// Uses the test by which RG_OrigemChange shows DBEdit18, and takes the user there to enter the
// contract.
void TF_Titulo_Pagar_Detalhe::RG_OrigemExit()
{
    db::Query& q = titulo();
    if (texto(q, "ORIGEM") == QLatin1String("T") && q.fieldByName(QStringLiteral("CONTRATO_CAMBIO")).asFloat() == 0)
        focaCampo("DBEdit18");
}

} // namespace korva
