/*
 * Prints invoices picked by a list of keys, with Q_Imprime_Nota as the shared cursor: whatever row
 * it stands on is the invoice the other routines read. AbreNotasClausula opens it on the chosen
 * keys, ImprimeNotasTrabalho walks it and composes one invoice after another on a single job, and
 * CorridaTransacao gives each invoice its number while Executa holds one transaction around the
 * whole run. Numera writes to the database, so it belongs inside the function handed to Executa.
 */
#include "layouts/outbound/NotasPorClausula.h"

#include "core/Excecao.h"
#include "core/RepasseImpressao.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"

#include <QRegularExpression>

namespace korva::familia_nota_saida {

void AbreItensDaNota(TRepasseImpressao& f, db::Query& itens)
{
    itens.close();
    // The query is closed before the key changes, so the rows read next are those of the current
    // invoice and not of the one before.
    itens.paramByName(QStringLiteral("seq_nota")).setAsFloat(Numero(*f.Q_Imprime_Nota, "SEQUENCIAL_NOTA_SAIDA"));
    itens.open();
}

void ImprimeCabecalhoClausula(TRDprint& rd, db::Dataset& nota, const CabecalhoClausula& c)
{
    using blocos_nota::Imprime;
    const auto t = [&](const char* campo) { return Texto(nota, campo); };
    Imprime(rd, c.natureza, t("DESCRICAO_NATUREZA_OPERACAO"));
    Imprime(rd, c.cfop, t("CODIGO_NATUREZA_OPERACAO"));
    Imprime(rd, c.cliente, t("RAZAO_SOCIAL_CLIENTE"));
    Imprime(rd, c.documento, DocumentoCliente(t("TIPO_PESSOA"), t("CGC_CLIENTE")));
    Imprime(rd, c.emissao, t("DATA_EMISSAO"));
    Imprime(rd, c.endereco, t("ENDERECO_CLIENTE"));
    Imprime(rd, c.bairro, t("BAIRRO_CLIENTE"));
    Imprime(rd, c.cep, t("CEP_CLIENTE"));
    Imprime(rd, c.saida, t("DATA_SAIDA").left(10));
    Imprime(rd, c.cidade, t("CIDADE_CLIENTE"));
    Imprime(rd, c.uf, t("UF_CLIENTE"));
    Imprime(rd, c.inscricao, t("INSCRICAO_ESTADUAL_CLIENTE"));
}

QString AliquotaDoItem(db::Dataset& item)
{
    return Nulo(item, "ALIQUOTA_ICMS") ? Valor(0, QStringLiteral("##%"), 5)
                                       : Valor(Numero(item, "ALIQUOTA_ICMS"), QStringLiteral("0%"), 5);
}

QString ChavesClausula(const QString& clausula)
{
    // " 1,2 " is trimmed and becomes "{1,2}", while "1, 2" or "1,,2" throws. An empty list passes
    // as "{}", which matches no row.
    static const QRegularExpression kLista(QStringLiteral("^([0-9]+(,[0-9]+)*)?$"));
    const QString lista = clausula.trimmed();
    if (!kLista.match(lista).hasMatch())
        throw Exception(QStringLiteral("A lista de notas selecionadas é inválida: \"%1\".").arg(clausula));
    return u'{' + lista + u'}';
}

void AbreNotasClausula(TRepasseImpressao& f, const QString& sql, const QString& coluna, const QString& ordem)
{
    const QString chaves = ChavesClausula(f.clausula_in);
    db::Query& nota = *f.Q_Imprime_Nota;
    nota.close();
    nota.setSql(sql);
    // Only the keys are bound; coluna and ordem become part of the statement's text, so they have
    // to be names fixed in the code.
    nota.addSql(QStringLiteral(" AND %1 = ANY (CAST(:chaves_clausula AS numeric[]))").arg(coluna));
    nota.addSql(QStringLiteral(" ORDER BY ") + ordem);
    nota.paramByName(QStringLiteral("chaves_clausula")).setAsString(chaves);
    nota.open();
    nota.first();
}

void ImprimeNotasTrabalho(TRepasseImpressao& f, TRDprint& rd, const PaginaTrabalho& pagina)
{
    if (pagina.geometria) {
        rd.TamanhoQteLinhas = pagina.linhas;
        rd.TamanhoQteColunas = pagina.colunas;
        rd.FonteTamanhoPadrao = pagina.fonte;
        // The form's columns pass the declared ones, as the component prints them.
        rd.AceitaTextoLargo = true;
    }
    if (pagina.abreTrabalho) {
        rd.Abrir();
        if (!rd.Setup()) {
            rd.Descartar();
            ui::Abort();
        }
    }
    VerificaImpressora(rd);
    db::Query& nota = *f.Q_Imprime_Nota;
    QStringList jaImpressas;
    // Set by the first page composed. A run without any row leaves this false and jaImpressas
    // empty, and still ends in Fechar rather than Descartar.
    bool composta = false;
    ComGuarda(f.sessao(), rd, [&] {
        if (pagina.abre)
            pagina.abre();
        // The open job already has its first page, so the first call only sets the flag and later
        // calls break the page. An invoice that never calls it leaves no blank sheet behind.
        const auto comeca = [&] {
            if (composta)
                rd.Novapagina();
            composta = true;
        };
        for (; !nota.eof(); nota.next())
            if (const auto outra = pagina.nota(comeca))
                jaImpressas << *outra;
        nota.close();
    });
    // Every invoice numbered elsewhere: no empty form goes out.
    if (!composta && !jaImpressas.isEmpty())
        rd.Descartar();
    else
        rd.Fechar();
    AvisaJaImpressas(jaImpressas);
}

CorridaTransacao::CorridaTransacao(TRepasseImpressao& f, TRDprint& rd) : m_f(f), m_rd(rd) {}

void CorridaTransacao::Executa(const std::function<void()>& notas)
{
    db::Session& sessao = m_f.sessao();
    VerificaImpressora(m_rd);
    try {
        sessao.startTransaction();
        notas();
        sessao.commit();
    } catch (...) {
        // startTransaction may itself be what failed, and then there is nothing to roll back.
        if (sessao.inTransaction())
            sessao.rollback();
        m_rd.Descartar();
        throw;
    }
    m_rd.Fechar();
    AvisaJaImpressas(m_jaImpressas);
}

std::optional<double> CorridaTransacao::Numera()
{
    db::Query& nota = *m_f.Q_Imprime_Nota;
    if (m_f.controla_formulario != 0) {
        // The number is read before the step: with 120 in the list this invoice gets 120 and the
        // next one 121.
        const double numero = m_f.numero_nota_inicial;
        // Printed numbers are unique: each invoice takes the next form.
        m_f.numero_nota_inicial += 1;
        return numero;
    }
    if (Texto(nota, "SITUACAO") == QLatin1String("I"))
        return m_f.numero_nota_inicial = Numero(nota, "NOTA_SAIDA");
    // The lock comes before both the check for another print and the draw of the number, so
    // neither rests on a sequence still moving. The flag is not reset, so one object serves one
    // run.
    if (!m_travada) {
        TravaSequencia(m_f.sessao());
        m_travada = true;
    }
    if (const auto outra = ImpressaPorOutra(m_f)) {
        m_jaImpressas << *outra;
        return std::nullopt;
    }
    m_f.numero_nota_inicial = PulaSeisZeros(ProximaNota(Numero(nota, "CODIGO_EMPRESA")));
    // A write-back that does not take effect throws, and Executa then undoes the numbers of the
    // earlier invoices of the run too.
    if (!GravaAtualizaNota(m_f, m_f.numero_nota_inicial))
        throw Exception(QStringLiteral("A nota fiscal %1 foi alterada durante a impressão.").arg(Texto(nota, "NOTA_SAIDA")));
    return m_f.numero_nota_inicial;
}

} // namespace korva::familia_nota_saida
