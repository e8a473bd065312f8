-- Changing a shipped order takes ALTERAR_PEDIDOS and an approved one ALTERA_PEDIDO_APROVADO, for a module role's
-- own statements; the owner, its routines and the loaders write as they are. Only what the order screens edit is
-- barred (the header's terms and observations, closing and reopening, the lines' product, quantity, discount and
-- price terms, adding or deleting lines); what the load list, the run and the returns write on such orders for
-- every user (shipped quantities, weights, lots, freight values, the load list itself, the tax-registry status) is
-- not, and the load list's cut of a line's quantity and a return's abatement come through their owner routines.

-- korva_ven.pkg_pedido__alteracao_barrada(order): 'EXPEDIDO' for a shipped order (on a load list or with a line
-- shipped by hand, neither cancelled nor invoiced), 'APROVADO' for a closed approved order of a category that needs approval (as the order
-- list tells it: items, none shipped, the minimum value reached and the tax registry consulted), else NULL. A
-- re-invoicing order is neither: its bulletin edits it without these rights.
CREATE FUNCTION korva_ven.pkg_pedido__alteracao_barrada(p_sequencial_pedido numeric) RETURNS varchar
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  p          korva_ven.pedido;
  v_itens    numeric;
  v_enviados numeric;
  v_movidos  boolean;
  v_minimo   numeric;
BEGIN
  SELECT * INTO p FROM korva_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido;
  IF NOT FOUND OR coalesce(p.situacao, ' ') = 'C'
     OR EXISTS (SELECT 1 FROM korva_ven.boletim_pedido_refaturado b
                 WHERE b.sequencial_pedido = p.sequencial_pedido AND b.id_boletim_ocorrencia_dev IS NOT NULL)
     OR EXISTS (SELECT 1 FROM korva_mat.nota_saida n WHERE n.sequencial_pedido = p.sequencial_pedido)
     OR (p.pedido_plataforma = 1 AND EXISTS (SELECT 1 FROM korva_ven.item_distribuicao_pedido d
                                              WHERE d.sequencial_pedido = p.sequencial_pedido))
     OR (p.desconto_especial = 100 AND p.situacao = 'F') THEN
    RETURN NULL;
  END IF;
  IF p.sequencial_romaneio IS NOT NULL
     OR EXISTS (SELECT 1 FROM korva_ven.item_pedido i
                 WHERE i.sequencial_pedido = p.sequencial_pedido AND i.modo_embarque = 'B') THEN
    RETURN 'EXPEDIDO';
  END IF;
  IF p.situacao IS DISTINCT FROM 'A' OR coalesce(p.fechado, 0) <> 1 OR p.situacao_sintegra IS NOT DISTINCT FROM 'N'
     OR NOT EXISTS (SELECT 1 FROM korva_ven.categoria_pedido c
                     WHERE c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
                       AND c.necessita_aprovacao = 'S') THEN
    RETURN NULL;
  END IF;
  SELECT count(*), count(*) FILTER (WHERE i.expedido = 1),
         coalesce(sum(i.quantidade_expedido), 0) <> 0 OR coalesce(sum(i.quantidade_peso), 0) <> 0
    INTO v_itens, v_enviados, v_movidos
    FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido;
  IF v_itens = 0 OR v_itens = v_enviados OR v_movidos THEN
    RETURN NULL;
  END IF;
  v_minimo := coalesce((SELECT e.pedido_minimo FROM korva_fin.especie_cobranca_repres e
                         WHERE e.codigo_representante = p.codigo_representante
                           AND e.id_especie_cobranca = p.id_especie_cobranca LIMIT 1), 0);
  IF (SELECT count(*) FROM korva_fin.especie_cobranca_cliente e WHERE e.codigo_cliente = p.codigo_cliente) <> 1
     AND korva_ven.pkg_pedido__valor_itens(p.sequencial_pedido) < v_minimo
     AND coalesce((SELECT max(r.corte_automatico_pedido) FROM korva_ven.parametros r
                    WHERE r.codigo_empresa = p.codigo_empresa), 0) = 0 THEN
    RETURN NULL;
  END IF;
  RETURN 'APROVADO';
END $$;

-- Who closed the order: the connection that did, stamped by the database whatever the statement gives. The order
-- screen lets the user who closes an order reopen it on the spot, before any approval: the connection that closed
-- an approved order reopens it without ALTERA_PEDIDO_APROVADO.
ALTER TABLE korva_ven.pedido ADD COLUMN IF NOT EXISTS sessao_fechamento varchar(60);
CREATE FUNCTION korva_ven.pkg_pedido__sessao() RETURNS varchar
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT concat(pg_backend_pid(), '@', (SELECT a.backend_start FROM pg_stat_activity a WHERE a.pid = pg_backend_pid()))
$$;
CREATE FUNCTION korva_ven.pedido_fechamento_sessao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF coalesce(NEW.fechado, 0) = 1 AND (TG_OP = 'INSERT' OR coalesce(OLD.fechado, 0) <> 1) THEN
    NEW.sessao_fechamento := korva_ven.pkg_pedido__sessao();
  ELSIF coalesce(NEW.fechado, 0) <> 1 THEN
    NEW.sessao_fechamento := NULL;
  ELSE
    NEW.sessao_fechamento := OLD.sessao_fechamento;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER pedido_fechamento_sessao BEFORE INSERT OR UPDATE ON korva_ven.pedido
  FOR EACH ROW EXECUTE FUNCTION korva_ven.pedido_fechamento_sessao();

-- Who shipped an order's first line by hand: the connection whose statement made it, stamped by the database.
-- The order counts as shipped from that line on while its typing goes on in the same order screen, so that
-- connection goes on changing it (while no load list holds it); any other needs ALTERAR_PEDIDOS.
ALTER TABLE korva_ven.pedido ADD COLUMN IF NOT EXISTS sessao_embarque_manual varchar(60);
-- Orders shipped by hand before the stamp existed are no connection's.
UPDATE korva_ven.pedido p SET sessao_embarque_manual = 'anterior'
 WHERE p.sessao_embarque_manual IS NULL
   AND EXISTS (SELECT 1 FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido AND i.modo_embarque = 'B');
CREATE FUNCTION korva_ven.pkg_pedido__embarque_manual_aqui(p_sequencial_pedido numeric) RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT EXISTS (SELECT 1 FROM korva_ven.pedido p
                  WHERE p.sequencial_pedido = p_sequencial_pedido AND p.sequencial_romaneio IS NULL
                    AND p.sessao_embarque_manual = korva_ven.pkg_pedido__sessao())
$$;
-- The stamp is written by the owner, from the connection's own name, which only the connection itself can read
-- in full (the owner sees no other role's connection start): the trigger reads it and the routine checks that it
-- names the caller's backend and that a trigger calls it.
CREATE FUNCTION korva_ven.pkg_pedido__marca_embarque_manual(p_sequencial_pedido numeric, p_sessao varchar)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF pg_trigger_depth() = 0 OR split_part(p_sessao, '@', 1) <> pg_backend_pid()::text THEN
    RAISE EXCEPTION 'O embarque manual do pedido % é marcado pelo banco de dados.', trim_scale(p_sequencial_pedido)
      USING ERRCODE = '42501';
  END IF;
  IF EXISTS (SELECT 1 FROM korva_ven.item_pedido i
              WHERE i.sequencial_pedido = p_sequencial_pedido AND i.modo_embarque = 'B') THEN
    UPDATE korva_ven.pedido SET sessao_embarque_manual = p_sessao
     WHERE sequencial_pedido = p_sequencial_pedido AND sessao_embarque_manual IS NULL;
  ELSE
    UPDATE korva_ven.pedido SET sessao_embarque_manual = NULL
     WHERE sequencial_pedido = p_sequencial_pedido AND sessao_embarque_manual IS NOT NULL;
  END IF;
END $$;
CREATE FUNCTION korva_ven.item_pedido_embarque_manual() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_pedido numeric;
BEGIN
  FOREACH v_pedido IN ARRAY ARRAY[CASE WHEN TG_OP <> 'INSERT' THEN OLD.sequencial_pedido END,
                                  CASE WHEN TG_OP <> 'DELETE' THEN NEW.sequencial_pedido END] LOOP
    CONTINUE WHEN v_pedido IS NULL;
    PERFORM korva_ven.pkg_pedido__marca_embarque_manual(v_pedido, korva_ven.pkg_pedido__sessao());
  END LOOP;
  RETURN NULL;
END $$;
CREATE TRIGGER item_pedido_embarque_manual AFTER INSERT OR DELETE OR UPDATE OF modo_embarque, sequencial_pedido
  ON korva_ven.item_pedido FOR EACH ROW EXECUTE FUNCTION korva_ven.item_pedido_embarque_manual();

-- Refuses, with the order screen's texts, a change of an order the session user may not change; an approved order
-- this connection closed is not barred.
CREATE FUNCTION korva_ven.pkg_pedido__confere_alteracao(p_sequencial_pedido numeric, p_fechado_aqui boolean)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_estado varchar := korva_ven.pkg_pedido__alteracao_barrada(p_sequencial_pedido);
BEGIN
  IF v_estado = 'EXPEDIDO' AND NOT korva_rh.pkg_funcionario__permite('alterar_pedidos')
     AND NOT korva_ven.pkg_pedido__embarque_manual_aqui(p_sequencial_pedido) THEN
    RAISE EXCEPTION 'ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!'
      USING ERRCODE = '42501';
  END IF;
  IF v_estado = 'APROVADO' AND NOT p_fechado_aqui AND NOT korva_rh.pkg_funcionario__permite('altera_pedido_aprovado') THEN
    RAISE EXCEPTION 'ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!'
      USING ERRCODE = '42501';
  END IF;
END $$;

CREATE FUNCTION korva_ven.pedido_alteracao_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE') THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'UPDATE'
     AND (NEW.data_emissao, NEW.sequencial_categoria_pedido, NEW.codigo_cliente, NEW.sequencial_tabela_preco,
          NEW.sequencial_condicao_pagamento, NEW.codigo_representante, NEW.data_chegada, NEW.desconto_promocional,
          NEW.desconto_concedido, NEW.desconto_duplicata, NEW.desconto_especial, NEW.pedido_cliente,
          NEW.usuario_digitacao, NEW.forma_pedido, NEW.id_especie_cobranca, NEW.mercado, NEW.sequencial_regiao_venda,
          NEW.data_entrega, NEW.tipo_frete, NEW.sequencial_local_entrega, NEW.id_secao_comercial,
          NEW.pedido_plataforma, NEW.id_equipe_venda, NEW.sequencial_porto, NEW.codigo_cliente_remessa,
          NEW.condicao_desconto_valor, NEW.condicao_desconto_acrescer, NEW.data_embarque, NEW.numero_reservado_nota,
          NEW.nota_devolucao, NEW.obs_cont, NEW.serie_reservado_nota, NEW.quantidade_prevista, NEW.distribuicao_rede,
          NEW.codigo_modalidade_frete, NEW.cobrar_frete_venda, NEW.reentrega, NEW.comissao, NEW.sequencial_cota,
          NEW.sequencial_redespacho, NEW.preferencia_faturamento, NEW.codigo_natureza_operacao,
          NEW.codigo_natureza_remessa, NEW.observacao, NEW.observacao_nota, NEW.observacao_corpo_nota,
          NEW.observacao_certificado, NEW.observacao_frete, NEW.observacao_pedido, NEW.observacao_nota_remessa,
          NEW.fechado)
         IS NOT DISTINCT FROM
         (OLD.data_emissao, OLD.sequencial_categoria_pedido, OLD.codigo_cliente, OLD.sequencial_tabela_preco,
          OLD.sequencial_condicao_pagamento, OLD.codigo_representante, OLD.data_chegada, OLD.desconto_promocional,
          OLD.desconto_concedido, OLD.desconto_duplicata, OLD.desconto_especial, OLD.pedido_cliente,
          OLD.usuario_digitacao, OLD.forma_pedido, OLD.id_especie_cobranca, OLD.mercado, OLD.sequencial_regiao_venda,
          OLD.data_entrega, OLD.tipo_frete, OLD.sequencial_local_entrega, OLD.id_secao_comercial,
          OLD.pedido_plataforma, OLD.id_equipe_venda, OLD.sequencial_porto, OLD.codigo_cliente_remessa,
          OLD.condicao_desconto_valor, OLD.condicao_desconto_acrescer, OLD.data_embarque, OLD.numero_reservado_nota,
          OLD.nota_devolucao, OLD.obs_cont, OLD.serie_reservado_nota, OLD.quantidade_prevista, OLD.distribuicao_rede,
          OLD.codigo_modalidade_frete, OLD.cobrar_frete_venda, OLD.reentrega, OLD.comissao, OLD.sequencial_cota,
          OLD.sequencial_redespacho, OLD.preferencia_faturamento, OLD.codigo_natureza_operacao,
          OLD.codigo_natureza_remessa, OLD.observacao, OLD.observacao_nota, OLD.observacao_corpo_nota,
          OLD.observacao_certificado, OLD.observacao_frete, OLD.observacao_pedido, OLD.observacao_nota_remessa,
          OLD.fechado) THEN
    RETURN NEW;
  END IF;
  PERFORM korva_ven.pkg_pedido__confere_alteracao(OLD.sequencial_pedido,
                                                  OLD.sessao_fechamento IS NOT DISTINCT FROM korva_ven.pkg_pedido__sessao());
  RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
CREATE TRIGGER pedido_alteracao_confere BEFORE UPDATE OR DELETE ON korva_ven.pedido
  FOR EACH ROW EXECUTE FUNCTION korva_ven.pedido_alteracao_confere();

CREATE FUNCTION korva_ven.item_pedido_alteracao_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE') THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'UPDATE'
     AND (NEW.sequencial_pedido, NEW.sequencial_produto, NEW.quantidade, NEW.desconto, NEW.valor_unitario, NEW.valor_unitario_tabela,
          NEW.valor_unitario_minimo, NEW.peso_minimo_negociado, NEW.acrescimo_financeiro, NEW.tipo_unidade_medida,
          NEW.data_validade, NEW.modo_embarque, NEW.preco_custo, NEW.peso_minimo_expedicao,
          NEW.permite_carregar_producao_dia, NEW.peso_bruto, NEW.sequencial_produto_faturamento,
          NEW.unidade_medida_faturamento, NEW.quantidade_faturamento, NEW.valor_unitario_faturamento,
          NEW.desativar_contrato, NEW.id_ordem_venda, NEW.id_destino_abate, NEW.limite_credito_cliente,
          NEW.codigo_item_pedido_cliente, NEW.codigo_produto_cliente, NEW.quantidade_auxiliar, NEW.observacao,
          NEW.peso_medio_estoque, NEW.numero_drawnback, NEW.sequencial_tabela_preco, NEW.comissao)
         IS NOT DISTINCT FROM
         (OLD.sequencial_pedido, OLD.sequencial_produto, OLD.quantidade, OLD.desconto, OLD.valor_unitario, OLD.valor_unitario_tabela,
          OLD.valor_unitario_minimo, OLD.peso_minimo_negociado, OLD.acrescimo_financeiro, OLD.tipo_unidade_medida,
          OLD.data_validade, OLD.modo_embarque, OLD.preco_custo, OLD.peso_minimo_expedicao,
          OLD.permite_carregar_producao_dia, OLD.peso_bruto, OLD.sequencial_produto_faturamento,
          OLD.unidade_medida_faturamento, OLD.quantidade_faturamento, OLD.valor_unitario_faturamento,
          OLD.desativar_contrato, OLD.id_ordem_venda, OLD.id_destino_abate, OLD.limite_credito_cliente,
          OLD.codigo_item_pedido_cliente, OLD.codigo_produto_cliente, OLD.quantidade_auxiliar, OLD.observacao,
          OLD.peso_medio_estoque, OLD.numero_drawnback, OLD.sequencial_tabela_preco, OLD.comissao) THEN
    RETURN NEW;
  END IF;
  IF TG_OP <> 'INSERT' THEN
    PERFORM korva_ven.pkg_pedido__confere_alteracao(OLD.sequencial_pedido, false);
  END IF;
  IF TG_OP <> 'DELETE' AND (TG_OP = 'INSERT' OR NEW.sequencial_pedido IS DISTINCT FROM OLD.sequencial_pedido) THEN
    PERFORM korva_ven.pkg_pedido__confere_alteracao(NEW.sequencial_pedido, false);
  END IF;
  RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
CREATE TRIGGER item_pedido_alteracao_confere BEFORE INSERT OR UPDATE OR DELETE ON korva_ven.item_pedido
  FOR EACH ROW EXECUTE FUNCTION korva_ven.item_pedido_alteracao_confere();
