-- korva_ven.pkg_pedido__busca_valor_pre_autorizacao(pedido): what the card checkout pre-authorises: the
-- order's lines at their values plus its additional expense; null for an order without lines. Read live,
-- so that a line changed after the link is counted at the next link.
CREATE FUNCTION korva_ven.pkg_pedido__busca_valor_pre_autorizacao(p_sequencial_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = pe.sequencial_pedido)
              THEN korva_ven.pkg_pedido__valor_itens(pe.sequencial_pedido) + coalesce(pe.despesa_adicional, 0) END
    FROM korva_ven.pedido pe
   WHERE pe.sequencial_pedido = p_sequencial_pedido
$$;

-- korva_ven.pkg_pedido__atualiza_perc_pre_autorizacao(pedido): the checkout's refresh before a link; the
-- amount is computed when read, so nothing is stored.
CREATE FUNCTION korva_ven.pkg_pedido__atualiza_perc_pre_autorizacao(p_sequencial_pedido numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  NULL;
END $$;

-- korva_ven.pkg_pedido__registra_pagamento_cartao(pedido, order_number, situacao, cartao_situacao): the card
-- checkout's answer on a payment-link order: approved ('A') or refused and cancelled ('C'). A refusal cancels
-- the order whatever right the user at hand holds (the peer decided it), so the write is the owner's; it
-- reaches only an order of the user's company that is waiting on a link, and no other state.
CREATE FUNCTION korva_ven.pkg_pedido__registra_pagamento_cartao(p_sequencial_pedido numeric, p_order_number varchar,
                                                                p_situacao varchar, p_cartao_situacao varchar)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF p_situacao IS NULL OR p_situacao NOT IN ('A', 'C') OR p_cartao_situacao IS NULL
     OR p_cartao_situacao NOT IN ('A', 'R', 'C') THEN
    RAISE EXCEPTION 'Situação de pagamento inválida: %/%.', coalesce(p_situacao, ''), coalesce(p_cartao_situacao, '')
      USING ERRCODE = '22023';
  END IF;
  UPDATE korva_ven.pedido p
     SET order_number_link = coalesce(nullif(p_order_number, ''), p.order_number_link), situacao = p_situacao,
         cartao_situacao = p_cartao_situacao, data_alteracao = korva.sysdate()
   WHERE p.sequencial_pedido = p_sequencial_pedido
     AND p.id_link IS NOT NULL
     AND korva.permissao_empresa(p.codigo_empresa) = 1;
END $$;

-- korva_ven.pkg_pedido__grava_historico_cartao(pedido, operação, evento, vigência, centavos, status, link,
-- bandeira, código): the one writer of the card history, which the e-document centre's pre-check trusts.
-- Only for an order of the user's companies; the row's date is the server's clock, and an event dated
-- after it by more than a day (no answer of the checkout is) is refused.
CREATE FUNCTION korva_ven.pkg_pedido__grava_historico_cartao(p_sequencial_pedido numeric, p_operacao varchar,
                                                             p_data_evento timestamp(0) without time zone,
                                                             p_vigencia timestamp(0) without time zone,
                                                             p_centavos numeric, p_status numeric, p_link varchar,
                                                             p_bandeira varchar, p_codigo varchar)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_ven.pedido p
                  WHERE p.sequencial_pedido = p_sequencial_pedido AND korva.permissao_empresa(p.codigo_empresa) = 1) THEN
    RAISE EXCEPTION 'Pedido % não é de uma empresa do usuário.', coalesce(p_sequencial_pedido::text, '')
      USING ERRCODE = '42501';
  END IF;
  IF p_data_evento > korva.sysdate() + interval '1 day' THEN
    RAISE EXCEPTION 'Data do evento do cartão posterior ao relógio do servidor: %.', p_data_evento
      USING ERRCODE = '42501';
  END IF;
  INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
                                                    data_evento, vigencia_autorizacao, valor, status,
                                                    link_preautorizacao, bandeira, codigo_autorizacao)
  VALUES (nextval('korva_ven.sq_historico_transacao_cartao'), p_sequencial_pedido, p_operacao, korva.sysdate(),
          coalesce(p_data_evento, korva.sysdate()), p_vigencia, p_centavos / 100, p_status, p_link, p_bandeira,
          p_codigo);
END $$;
REVOKE EXECUTE ON FUNCTION korva_ven.pkg_pedido__grava_historico_cartao(numeric, varchar, timestamp, timestamp, numeric,
                                                                        numeric, varchar, varchar, varchar) FROM PUBLIC;
