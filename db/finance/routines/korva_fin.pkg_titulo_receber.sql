-- The receivable title number: the base number, the separator and the parcel
-- written with the format (a number format of to_char; none: the plain
-- integer). An empty separator or format takes the company's own, from
-- korva_fin.parametros. Does no more than the module's callers expect.
CREATE FUNCTION korva_fin.pkg_titulo_receber__formatanumerotituloreceber(
  p_codigo_empresa numeric, p_numero_titulo varchar, p_parcela numeric,
  p_separador varchar, p_formato varchar) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_separador varchar := nullif(p_separador, '');
  v_formato   varchar := nullif(p_formato, '');
  v_separador_empresa varchar;
  v_formato_empresa   varchar;
BEGIN
  SELECT p.separador_sufixo_parcela, p.formato_sufixo_parcela
    INTO v_separador_empresa, v_formato_empresa
    FROM korva_fin.parametros p
   WHERE p.codigo_empresa = p_codigo_empresa;
  v_separador := coalesce(v_separador, v_separador_empresa);
  v_formato := coalesce(v_formato, v_formato_empresa);
  RETURN concat(p_numero_titulo, v_separador,
                CASE WHEN v_formato IS NULL THEN pg_catalog.trunc(p_parcela)::text
                     ELSE pg_catalog.btrim(pg_catalog.to_char(p_parcela, v_formato)) END);
END $$;

-- The title's nosso número: a number the title has is kept; otherwise the
-- next one of the counter of the bank (TIPO_NUMERACAO_BOLETO 'B', also when
-- empty) or of the account ('C'), taken under the counter's row lock, written
-- zero-padded to 11 digits into NUMERO_TITULO_BANCO. The counter is the one
-- the range check reads: the correspondent bank and account when the title
-- has them. The counters are written only here, with the owner's rights
-- (users have no right on them), so no user can set one back and repeat a
-- number; it numbers only titles of the companies the session's user may
-- work in; a number another title of the bank and account holds is refused.
CREATE FUNCTION korva_fin.pkg_titulo_receber__geranossonumero(p_sequencial_titulo_receber numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_titulo korva_fin.titulo_receber%ROWTYPE;
  v_banco  numeric;
  v_conta  numeric;
  v_tipo   varchar;
  v_numero numeric;
BEGIN
  SELECT * INTO v_titulo FROM korva_fin.titulo_receber
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
  -- '.' stands for a title still to be numbered (the web service's titles).
  IF NOT FOUND OR nullif(nullif(pg_catalog.btrim(v_titulo.numero_titulo_banco), ''), '.') IS NOT NULL THEN
    RETURN;
  END IF;
  IF korva.permissao_empresa(v_titulo.codigo_empresa) <> 1 THEN
    RAISE EXCEPTION 'Usuário % sem permissão na empresa % do título %', upper(session_user),
                    coalesce(v_titulo.codigo_empresa::text, '(nenhuma)'), p_sequencial_titulo_receber
      USING ERRCODE = '42501';
  END IF;
  v_banco := coalesce(v_titulo.banco_correspondente, v_titulo.codigo_banco);
  SELECT coalesce(v_titulo.seq_conta_correspondente, v_titulo.sequencial_conta_corrente, b.sequencial_conta_corrente),
         coalesce(nullif(b.tipo_numeracao_boleto, ''), 'B')
    INTO v_conta, v_tipo
    FROM korva_fin.banco b WHERE b.codigo_banco = v_banco;
  IF v_tipo = 'C' THEN
    SELECT coalesce(c.numero_boleto, 0) + 1 INTO v_numero
      FROM korva_fin.conta_corrente c WHERE c.sequencial_conta_corrente = v_conta FOR UPDATE;
    UPDATE korva_fin.conta_corrente SET numero_boleto = v_numero WHERE sequencial_conta_corrente = v_conta;
  ELSE
    SELECT coalesce(b.numero_boleto, 0) + 1 INTO v_numero
      FROM korva_fin.banco b WHERE b.codigo_banco = v_banco FOR UPDATE;
    UPDATE korva_fin.banco SET numero_boleto = v_numero WHERE codigo_banco = v_banco;
  END IF;
  IF v_numero IS NULL THEN
    RAISE EXCEPTION 'Banco % sem contador de nosso número para o título %', v_banco, p_sequencial_titulo_receber;
  END IF;
  BEGIN
    UPDATE korva_fin.titulo_receber
       SET numero_titulo_banco = pg_catalog.lpad(v_numero::text, 11, '0')
     WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
  EXCEPTION WHEN unique_violation THEN
    RAISE EXCEPTION USING ERRCODE = 'unique_violation',
      MESSAGE = format('O nosso número %s já é de outro título do banco %s nesta conta.',
                       pg_catalog.lpad(v_numero::text, 11, '0'), v_banco);
  END;
END $$;

-- A title's receipts up to a day (by bank, by cheque and by invoice), each by
-- the part of the value it settles (its gross, else its net): how many, and
-- their sum in cents. One SELECT, inlined where it is joined.
CREATE FUNCTION korva_fin.pkg_titulo_receber__recebimentos(p_sequencial_titulo_receber numeric,
                                                           p_data timestamp without time zone)
RETURNS TABLE (recebimentos bigint, recebido numeric)
LANGUAGE sql STABLE AS $$
  SELECT count(*), pg_catalog.round(coalesce(sum(x.valor), 0), 2)
    FROM (SELECT coalesce(r.valor_bruto, r.valor_liquido) AS valor FROM korva_fin.recebimento_titulo r
           WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber AND (r.data IS NULL OR r.data <= p_data)
          UNION ALL
          SELECT coalesce(r.valor_bruto, r.valor_liquido) FROM korva_fin.recebimento_titulo_cheque r
           WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber AND (r.data IS NULL OR r.data <= p_data)
          UNION ALL
          SELECT coalesce(r.valor_bruto, r.valor_liquido) FROM korva_fin.recebimento_fatura r
           WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber AND (r.data IS NULL OR r.data <= p_data)) x
$$;

-- What was settled of a title up to a day (its receipts by bank, by cheque and
-- by invoice, each by the part of the value it settles: its gross, else its
-- net); a title settled on its own row without any receipt
-- counts its received value. The index is the caller's currency of the
-- title, which the receipts are already kept in.
CREATE FUNCTION korva_fin.pkg_titulo_receber__valor_liquidado(p_sequencial_titulo_receber numeric,
                                                              p_data timestamp without time zone,
                                                              p_codigo_indice numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN r.recebimentos > 0 THEN r.recebido
              ELSE (SELECT CASE WHEN t.data_baixa IS NOT NULL AND t.data_baixa <= p_data
                                THEN coalesce(t.valor_recebido, 0) ELSE 0 END
                      FROM korva_fin.titulo_receber t
                     WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber) END
    FROM korva_fin.pkg_titulo_receber__recebimentos(p_sequencial_titulo_receber, p_data) r
$$;

-- What instructions cancelled of a title's value (its rebates).
CREATE FUNCTION korva_fin.pkg_titulo_receber__valor_cancelado(p_sequencial_titulo_receber numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(t.abatimento, 0) FROM korva_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- The transaction code of a settlement of the title by a settlement type's
-- TIPO: the one of the title's company, else the one of every company.
CREATE FUNCTION korva_fin.pkg_titulo_receber__codigo_transacao(p_sequencial_titulo_receber numeric,
                                                               p_tipo varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT x.id_transacao_liquidacao
    FROM korva_fin.transacao_tipo_baixa x
    LEFT JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = p_sequencial_titulo_receber
   WHERE x.tipo = p_tipo AND (x.codigo_empresa IS NULL OR x.codigo_empresa = t.codigo_empresa)
   ORDER BY x.codigo_empresa NULLS LAST
   LIMIT 1
$$;

-- The open value of a title on a day: its value less what was settled of it
-- up to that day.
CREATE FUNCTION korva_fin.pkg_titulo_receber__valor_aberto(p_sequencial_titulo_receber numeric,
                                                           p_data timestamp without time zone) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(t.valor, 0)
         - korva_fin.pkg_titulo_receber__valor_liquidado(t.sequencial_titulo_receber, p_data, t.codigo_indice)
    FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- The receipts of a title (bank, cheque, direct) up to a day: their dates
-- and additions.
CREATE FUNCTION korva_fin.pkg_titulo_receber__recebimentos_datas(p_sequencial_titulo_receber numeric,
                                                                 p_data timestamp without time zone)
RETURNS TABLE (data timestamp without time zone, acrescimos numeric)
LANGUAGE sql STABLE AS $$
  SELECT x.data, coalesce(x.acrescimo1, 0) + coalesce(x.acrescimo2, 0) FROM korva_fin.recebimento_titulo x
   WHERE x.sequencial_titulo_receber = p_sequencial_titulo_receber AND x.data <= p_data
  UNION ALL
  SELECT x.data, coalesce(x.acrescimo1, 0) + coalesce(x.acrescimo2, 0) FROM korva_fin.recebimento_titulo_cheque x
   WHERE x.sequencial_titulo_receber = p_sequencial_titulo_receber AND x.data <= p_data
  UNION ALL
  SELECT x.data, coalesce(x.acrescimo1, 0) + coalesce(x.acrescimo2, 0) FROM korva_fin.recebimento_fatura x
   WHERE x.sequencial_titulo_receber = p_sequencial_titulo_receber AND x.data <= p_data
$$;

-- A title's values on a day in one reading: what was settled of it, what is
-- open, the fine, the interest and the updated value (the functions of each
-- below read them here). One SELECT, so that a list joining it per title
-- (LATERAL) has it inlined into its own plan.
CREATE FUNCTION korva_fin.pkg_titulo_receber__valores(p_sequencial_titulo_receber numeric,
                                                      p_data timestamp without time zone)
RETURNS TABLE (liquidado numeric, aberto numeric, multa numeric, mora numeric, atualizado numeric)
LANGUAGE sql STABLE AS $$
  SELECT l.liquidado, a.aberto, m.multa, m.mora, a.aberto + m.multa + m.mora
    FROM korva_fin.titulo_receber t
   CROSS JOIN LATERAL korva_fin.pkg_titulo_receber__recebimentos(t.sequencial_titulo_receber, p_data) r
   -- As pkg_titulo_receber__valor_liquidado, on the row at hand.
   CROSS JOIN LATERAL (SELECT CASE WHEN r.recebimentos > 0 THEN r.recebido
                                   WHEN t.data_baixa IS NOT NULL AND t.data_baixa <= p_data
                                   THEN coalesce(t.valor_recebido, 0) ELSE 0 END AS liquidado) l
   CROSS JOIN LATERAL (SELECT coalesce(t.valor, 0) - l.liquidado AS aberto) a
   -- The fine once per title: its amount VALOR_MULTA when it has one, else
   -- MULTA as CALCULO_MULTA reads it (with METODO_C the title screen writes
   -- the amount there), else MULTA % of what was open at the due date; none
   -- once a receipt after the due date carried additions. The interest:
   -- MORA_DIARIA (of the whole value) in proportion to the principal still
   -- open, for the days past the due date and past the last receipt.
   CROSS JOIN LATERAL (
     SELECT CASE WHEN pg_catalog.date_trunc('day', p_data) > t.data_vencimento AND a.aberto > 0
                      AND NOT EXISTS (SELECT 1 FROM korva_fin.pkg_titulo_receber__recebimentos_datas(
                                                      t.sequencial_titulo_receber, p_data) d
                                       WHERE d.data > t.data_vencimento AND d.acrescimos > 0)
                 THEN CASE WHEN t.valor_multa IS NOT NULL THEN t.valor_multa
                           WHEN (SELECT upper(c.calculo_multa) FROM korva.config_korva c LIMIT 1) = 'METODO_C'
                           THEN coalesce(t.multa, 0)
                           ELSE pg_catalog.round(coalesce(korva_fin.pkg_titulo_receber__valor_aberto(
                                                            t.sequencial_titulo_receber, t.data_vencimento)
                                                          * t.multa / 100, 0), 2) END
                 ELSE 0 END AS multa,
            CASE WHEN a.aberto > 0 AND coalesce(t.valor, 0) > 0 AND dd.dias > 0
                 THEN pg_catalog.round(coalesce(t.mora_diaria, 0) * a.aberto / t.valor * dd.dias, 2)
                 ELSE 0 END AS mora
       FROM (SELECT pg_catalog.date_trunc('day', p_data)::pg_catalog.date
                    - greatest(t.data_vencimento,
                               (SELECT max(d.data) FROM korva_fin.pkg_titulo_receber__recebimentos_datas(
                                                          t.sequencial_titulo_receber, p_data) d))::pg_catalog.date
                    AS dias) dd) m
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- The fine of a title at a day: its amount (VALOR_MULTA, or MULTA with
-- METODO_C) or its MULTA % of what was open at the due date, when the day is
-- past it and something is still open; once per title,
-- so nothing when a receipt after the due date already carried additions.
CREATE FUNCTION korva_fin.pkg_titulo_receber__valor_multa(p_sequencial_titulo_receber numeric,
                                                          p_data timestamp without time zone) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT v.multa FROM korva_fin.pkg_titulo_receber__valores(p_sequencial_titulo_receber, p_data) v
$$;

-- The interest of a title at a day: its daily interest (MORA_DIARIA, of the
-- whole value) in proportion to the principal still open, for each day past
-- the due date and past the last receipt, so that a rest never pays again
-- the days an earlier receipt paid.
CREATE FUNCTION korva_fin.pkg_titulo_receber__valor_mora(p_sequencial_titulo_receber numeric,
                                                         p_data timestamp without time zone) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT v.mora FROM korva_fin.pkg_titulo_receber__valores(p_sequencial_titulo_receber, p_data) v
$$;

-- The value updated to a day: the open value plus the fine and the interest
-- at that day; a title settled whole owes nothing more.
CREATE FUNCTION korva_fin.pkg_titulo_receber__valor_atualizado(p_sequencial_titulo_receber numeric,
                                                               p_data timestamp without time zone) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT v.atualizado FROM korva_fin.pkg_titulo_receber__valores(p_sequencial_titulo_receber, p_data) v
$$;

-- The open titles of the settlement screen: what is still owed of each, its
-- species and the payer's name (the days overdue are the screen's, at its
-- base date, as its fine and interest).
CREATE VIEW korva_fin.v_titulo_receber_aberto AS
  SELECT t.codigo_empresa, t.codigo_empresa_local, t.sequencial_titulo_receber, e.codigo_especie,
         t.numero_titulo, c.razao_social AS descricao, t.data_vencimento, t.valor,
         korva_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber,
                                                    '9999-12-31'::timestamp without time zone) AS valor_aberto,
         coalesce(t.valor_recebido, 0) AS valor_recebido,
         0::numeric AS acrescimo1, 0::numeric AS desconto1,
         t.data_desconto, coalesce(t.desconto, 0) AS desconto, coalesce(t.abatimento, 0) AS abatimento,
         t.codigo_cliente, t.codigo_representante, t.id_especie_cobranca, t.numero_titulo_banco
    FROM korva_fin.titulo_receber t
    LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
    LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE t.data_baixa IS NULL;

-- The settlement columns of a title follow its receipts (bank, cheque,
-- direct): the received value is their net sum; the title is settled, on
-- the day and by the type and user of its last receipt, once nothing of its
-- value is open, and open again when that stops being so. A title without
-- any receipt keeps what its own row says (settled by hand).
CREATE FUNCTION korva_fin.baixa_pelos_recebimentos() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  n numeric;
  recebido numeric;
  aberto numeric;
  ultimo record;
BEGIN
  SELECT count(*), coalesce(sum(r.valor_liquido), 0) INTO n, recebido FROM (
    SELECT x.valor_liquido FROM korva_fin.recebimento_titulo x WHERE x.sequencial_titulo_receber = NEW.sequencial_titulo_receber
    UNION ALL
    SELECT x.valor_liquido FROM korva_fin.recebimento_titulo_cheque x WHERE x.sequencial_titulo_receber = NEW.sequencial_titulo_receber
    UNION ALL
    SELECT x.valor_liquido FROM korva_fin.recebimento_fatura x WHERE x.sequencial_titulo_receber = NEW.sequencial_titulo_receber) r;
  IF n = 0 THEN
    RETURN NEW;
  END IF;
  aberto := coalesce(NEW.valor, 0)
            - korva_fin.pkg_titulo_receber__valor_liquidado(NEW.sequencial_titulo_receber,
                                                            '9999-12-31'::timestamp without time zone, NEW.codigo_indice);
  SELECT u.data, u.codigo_tipo_baixa, u.usuario INTO ultimo FROM (
    SELECT x.data, x.codigo_tipo_baixa, x.usuario, x.data_criacao FROM korva_fin.recebimento_titulo x WHERE x.sequencial_titulo_receber = NEW.sequencial_titulo_receber
    UNION ALL
    SELECT x.data, x.codigo_tipo_baixa, x.usuario, x.data_criacao FROM korva_fin.recebimento_titulo_cheque x WHERE x.sequencial_titulo_receber = NEW.sequencial_titulo_receber
    UNION ALL
    SELECT x.data, x.codigo_tipo_baixa, x.usuario, x.data_criacao FROM korva_fin.recebimento_fatura x WHERE x.sequencial_titulo_receber = NEW.sequencial_titulo_receber) u
   ORDER BY u.data DESC NULLS LAST, u.data_criacao DESC NULLS LAST LIMIT 1;
  NEW.valor_recebido := recebido;
  IF aberto <= 0 THEN
    NEW.data_baixa := ultimo.data;
    NEW.codigo_tipo_baixa := ultimo.codigo_tipo_baixa;
    NEW.usuario_baixa := ultimo.usuario;
  ELSE
    NEW.data_baixa := NULL;
    NEW.codigo_tipo_baixa := NULL;
    NEW.usuario_baixa := NULL;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER titulo_receber_baixa BEFORE UPDATE ON korva_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION korva_fin.baixa_pelos_recebimentos();

-- A receipt written or removed brings its title up to date (through the
-- title's own trigger); the last receipt gone reopens the title.
CREATE FUNCTION korva_fin.recebimento_atualiza_titulo() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  titulo numeric;
BEGIN
  IF TG_OP = 'INSERT' THEN
    IF NEW.data_criacao IS NULL THEN
      NEW.data_criacao := korva.sysdate();
    END IF;
    RETURN NEW;
  END IF;
  titulo := CASE WHEN TG_OP = 'DELETE' THEN OLD.sequencial_titulo_receber ELSE NEW.sequencial_titulo_receber END;
  UPDATE korva_fin.titulo_receber t SET valor_recebido = 0, data_baixa = NULL, codigo_tipo_baixa = NULL, usuario_baixa = NULL
   WHERE t.sequencial_titulo_receber = titulo AND TG_OP = 'DELETE';
  UPDATE korva_fin.titulo_receber t SET valor_recebido = t.valor_recebido
   WHERE t.sequencial_titulo_receber = titulo AND TG_OP <> 'DELETE';
  RETURN NULL;
END $$;
CREATE FUNCTION korva_fin.recebimento_atualiza_titulo_depois() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE korva_fin.titulo_receber t SET valor_recebido = t.valor_recebido
   WHERE t.sequencial_titulo_receber = NEW.sequencial_titulo_receber;
  RETURN NULL;
END $$;
CREATE TRIGGER recebimento_titulo_data BEFORE INSERT ON korva_fin.recebimento_titulo
  FOR EACH ROW EXECUTE FUNCTION korva_fin.recebimento_atualiza_titulo();
CREATE TRIGGER recebimento_titulo_titulo AFTER INSERT ON korva_fin.recebimento_titulo
  FOR EACH ROW EXECUTE FUNCTION korva_fin.recebimento_atualiza_titulo_depois();
CREATE TRIGGER recebimento_titulo_remove AFTER UPDATE OR DELETE ON korva_fin.recebimento_titulo
  FOR EACH ROW EXECUTE FUNCTION korva_fin.recebimento_atualiza_titulo();
CREATE TRIGGER recebimento_titulo_cheque_data BEFORE INSERT ON korva_fin.recebimento_titulo_cheque
  FOR EACH ROW EXECUTE FUNCTION korva_fin.recebimento_atualiza_titulo();
CREATE TRIGGER recebimento_titulo_cheque_titulo AFTER INSERT ON korva_fin.recebimento_titulo_cheque
  FOR EACH ROW EXECUTE FUNCTION korva_fin.recebimento_atualiza_titulo_depois();
CREATE TRIGGER recebimento_titulo_cheque_remove AFTER UPDATE OR DELETE ON korva_fin.recebimento_titulo_cheque
  FOR EACH ROW EXECUTE FUNCTION korva_fin.recebimento_atualiza_titulo();
CREATE TRIGGER recebimento_fatura_data BEFORE INSERT ON korva_fin.recebimento_fatura
  FOR EACH ROW EXECUTE FUNCTION korva_fin.recebimento_atualiza_titulo();
CREATE TRIGGER recebimento_fatura_titulo AFTER INSERT ON korva_fin.recebimento_fatura
  FOR EACH ROW EXECUTE FUNCTION korva_fin.recebimento_atualiza_titulo_depois();
CREATE TRIGGER recebimento_fatura_remove AFTER UPDATE OR DELETE ON korva_fin.recebimento_fatura
  FOR EACH ROW EXECUTE FUNCTION korva_fin.recebimento_atualiza_titulo();

-- Whether the title carries the instruction that withdraws it from the bank
-- (the code its company's sales parameters name): 1, else 0.
CREATE FUNCTION korva_fin.pkg_titulo_receber__possui_retirada_banco(p_sequencial_titulo_receber numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1
                             FROM korva_fin.titulo_receber t
                             JOIN korva_ven.parametros p ON p.codigo_empresa = t.codigo_empresa
                             JOIN korva_fin.instrucao_titulo i ON i.sequencial_titulo_receber = t.sequencial_titulo_receber
                                                              AND i.codigo_instrucao_cobranca = p.codigo_instrucao_cancelamento
                            WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber) THEN 1 ELSE 0 END::numeric
$$;
