-- Supplier Pay: the e-document centre's requests for an invoice whose
-- customer's credit the service analyses. Each checks the order's
-- transaction, writes what the centre and the boleto check read, and queues
-- the request for the integration process (korva_ven.supplier_pay_solicitacao).
-- The users write neither the queue nor the marks: only these routines do.

-- The helpers run with the caller's rights: only the four requests below
-- reach the queue.
CREATE FUNCTION korva_ven.pkg_supplier_pay__transacao(p_id_nota_fiscal numeric) RETURNS varchar
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_transacao varchar;
  v_validade  timestamp;
  v_pedido    numeric;
BEGIN
  SELECT P.supplier_codigo_transacao, P.supplier_validade_transacao, P.sequencial_pedido
    INTO v_transacao, v_validade, v_pedido
    FROM korva_mat.nota_saida NS
    JOIN korva_ven.pedido P ON P.sequencial_pedido = NS.sequencial_pedido
   WHERE NS.id_nota_fiscal = p_id_nota_fiscal
   ORDER BY NS.sequencial_nota_saida
   LIMIT 1;
  IF nullif(btrim(v_transacao), '') IS NULL THEN
    RAISE EXCEPTION 'O pedido % da nota fiscal % não possui pré-autorização Supplier Pay.',
                    coalesce(v_pedido::text, '(nenhum)'), p_id_nota_fiscal;
  END IF;
  IF v_validade IS NOT NULL AND v_validade < korva.sysdate() THEN
    RAISE EXCEPTION 'A pré-autorização Supplier Pay % do pedido % expirou em %.', v_transacao, v_pedido,
                    to_char(v_validade, 'DD/MM/YYYY HH24:MI:SS');
  END IF;
  RETURN v_transacao;
END $$;

CREATE FUNCTION korva_ven.pkg_supplier_pay__solicita(p_id_nota_fiscal numeric, p_operacao varchar, p_transacao varchar)
RETURNS void LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  INSERT INTO korva_ven.supplier_pay_solicitacao (id_supplier_pay_solicitacao, id_nota_fiscal, operacao,
                                                  codigo_transacao, data_criacao, usuario_criacao)
  VALUES (nextval('korva_ven.sq_supplier_pay_solicitacao'), p_id_nota_fiscal, p_operacao, p_transacao,
          korva.sysdate(), btrim(upper(session_user)));
END $$;

-- Before the send: the order still holds a valid pre-authorisation.
CREATE FUNCTION korva_ven.pkg_supplier_pay__revalidarpreautorizacao(p_id_nota_fiscal numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM korva_ven.pkg_supplier_pay__solicita(p_id_nota_fiscal, 'REVALIDAR',
                                               korva_ven.pkg_supplier_pay__transacao(p_id_nota_fiscal));
END $$;

-- After the send: the invoice goes to the service; its titles carry the
-- transaction as their authorisation (the boleto check reads it).
CREATE FUNCTION korva_ven.pkg_supplier_pay__enviarfaturamento(p_id_nota_fiscal numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_transacao varchar := korva_ven.pkg_supplier_pay__transacao(p_id_nota_fiscal);
BEGIN
  UPDATE korva_fin.titulo_receber TR SET supplier_codigo_autorizacao = v_transacao
   WHERE TR.sequencial_titulo_receber IN (
           SELECT RT.sequencial_titulo_receber FROM korva_fin.relacionamento_titulo_receber RT
             JOIN korva_mat.nota_saida NS ON NS.sequencial_nota_saida = RT.sequencial_nota_saida
            WHERE NS.id_nota_fiscal = p_id_nota_fiscal);
  UPDATE korva_nfe.nota_fiscal SET supplier_pay_data_faturamento = korva.sysdate()
   WHERE id_nota_fiscal = p_id_nota_fiscal;
  PERFORM korva_ven.pkg_supplier_pay__solicita(p_id_nota_fiscal, 'FATURAMENTO', v_transacao);
END $$;

-- The service's boletos of an invoice already sent to it.
CREATE FUNCTION korva_ven.pkg_supplier_pay__solicitarboletos(p_id_nota_fiscal numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_nfe.nota_fiscal
                  WHERE id_nota_fiscal = p_id_nota_fiscal AND supplier_pay_data_faturamento IS NOT NULL) THEN
    RAISE EXCEPTION 'O faturamento da nota fiscal % não foi enviado ao Supplier Pay.', p_id_nota_fiscal;
  END IF;
  PERFORM korva_ven.pkg_supplier_pay__solicita(p_id_nota_fiscal, 'BOLETOS',
                                               korva_ven.pkg_supplier_pay__transacao(p_id_nota_fiscal));
END $$;

-- A cancelled invoice's invoicing is cancelled at the service once.
CREATE FUNCTION korva_ven.pkg_supplier_pay__cancelarfaturamento(p_id_nota_fiscal numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_transacao varchar;
BEGIN
  SELECT P.supplier_codigo_transacao INTO v_transacao
    FROM korva_mat.nota_saida NS JOIN korva_ven.pedido P ON P.sequencial_pedido = NS.sequencial_pedido
   WHERE NS.id_nota_fiscal = p_id_nota_fiscal AND P.supplier_codigo_transacao IS NOT NULL
   LIMIT 1;
  UPDATE korva_nfe.nota_fiscal SET supplier_pay_data_cancelada = korva.sysdate()
   WHERE id_nota_fiscal = p_id_nota_fiscal AND supplier_pay_data_cancelada IS NULL;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'A nota fiscal % já teve o faturamento cancelado no Supplier Pay.', p_id_nota_fiscal;
  END IF;
  PERFORM korva_ven.pkg_supplier_pay__solicita(p_id_nota_fiscal, 'CANCELAMENTO', v_transacao);
END $$;
