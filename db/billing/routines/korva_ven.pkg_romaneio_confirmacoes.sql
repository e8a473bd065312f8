-- A load list's confirmations as the database holds them: closing its freight takes the closer's right;
-- altering its freight after the rate table's value, and releasing a weight divergence, take a second
-- user's confirmation, written by that user's routine on that user's own connection.

-- korva_ven.pkg_romaneio__permite_frete(): the session user may close and alter freight.
CREATE FUNCTION korva_ven.pkg_romaneio__permite_frete() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT EXISTS (SELECT 1 FROM korva_rh.funcionario f
                  WHERE f.username = upper(session_user) AND coalesce(f.permite_fechamento_frete_venda, 0) = 1)
$$;

-- korva_ven.pkg_romaneio__autoriza_alteracao_frete(romaneio, autoriza): run on the confirming user's
-- connection. With 1 the session user, who must hold the right, confirms the next alteration of the load
-- list's freight and is named on it; with 0 a confirmation not used is withdrawn (the dialog was left).
CREATE FUNCTION korva_ven.pkg_romaneio__autoriza_alteracao_frete(p_sequencial_romaneio numeric, p_autoriza numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp SET lock_timeout = '10s' AS $$
DECLARE
  v_empresa numeric;
BEGIN
  IF coalesce(p_autoriza, 0) = 0 THEN
    UPDATE korva_ven.romaneio SET autorizacao_frete_pendente = 0
     WHERE sequencial_romaneio = p_sequencial_romaneio AND autorizacao_frete_pendente = 1
       AND usuario_autorizacao_frete = upper(session_user);
    RETURN;
  END IF;
  IF NOT korva_ven.pkg_romaneio__permite_frete() THEN
    RAISE EXCEPTION 'Usuário sem permissão para alterar o frete !' USING ERRCODE = '42501';
  END IF;
  SELECT r.codigo_empresa INTO v_empresa FROM korva_ven.romaneio r
   WHERE r.sequencial_romaneio = p_sequencial_romaneio FOR UPDATE;
  IF NOT FOUND OR korva.permissao_empresa(v_empresa) <> 1 THEN
    RAISE EXCEPTION 'Romaneio % não encontrado.', p_sequencial_romaneio USING ERRCODE = '42501';
  END IF;
  UPDATE korva_ven.romaneio
     SET usuario_autorizacao_frete = upper(session_user), data_autorizacao_frete = korva.sysdate(),
         autorizacao_frete_pendente = 1
   WHERE sequencial_romaneio = p_sequencial_romaneio;
END $$;

-- A module role (which may not write the confirmation) closes freight only with the right, under its own
-- name and at the server's time; changes the justification, or the freight values of an altered load list,
-- only under a confirmation still pending, which the change uses up. The owner and loaders write as they are.
CREATE FUNCTION korva_ven.romaneio_frete_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_fechamento boolean;
  v_alteracao  boolean;
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.romaneio', 'autorizacao_frete_pendente', TG_OP) THEN
    RETURN NEW;
  END IF;
  IF TG_OP = 'INSERT' THEN
    v_fechamento := NEW.data_fechamento_frete IS NOT NULL OR NEW.usuario_fechamento_frete IS NOT NULL;
    v_alteracao := nullif(trim(NEW.justificativa_alteracao_frete), '') IS NOT NULL;
  ELSE
    v_fechamento := NEW.data_fechamento_frete IS DISTINCT FROM OLD.data_fechamento_frete
                    OR NEW.usuario_fechamento_frete IS DISTINCT FROM OLD.usuario_fechamento_frete;
    v_alteracao := NEW.justificativa_alteracao_frete IS DISTINCT FROM OLD.justificativa_alteracao_frete
                   OR (nullif(trim(OLD.justificativa_alteracao_frete), '') IS NOT NULL
                       AND (NEW.valor_frete_tabela IS DISTINCT FROM OLD.valor_frete_tabela
                            OR NEW.valor_descarga IS DISTINCT FROM OLD.valor_descarga
                            OR NEW.valor_pedagio IS DISTINCT FROM OLD.valor_pedagio
                            OR NEW.valor_seguro IS DISTINCT FROM OLD.valor_seguro
                            OR NEW.despesa_adicional_frete IS DISTINCT FROM OLD.despesa_adicional_frete));
  END IF;
  IF v_fechamento THEN
    IF NOT korva_ven.pkg_romaneio__permite_frete() THEN
      RAISE EXCEPTION 'Usuário sem permissão para fechar o frete do romaneio %.', NEW.sequencial_romaneio
        USING ERRCODE = '42501';
    END IF;
    IF NEW.data_fechamento_frete IS NULL <> (NEW.usuario_fechamento_frete IS NULL)
       OR NEW.usuario_fechamento_frete IS DISTINCT FROM upper(session_user) AND NEW.usuario_fechamento_frete IS NOT NULL
       OR abs(extract(epoch FROM NEW.data_fechamento_frete - korva.sysdate())) > 300 THEN
      RAISE EXCEPTION 'O fechamento do frete do romaneio % deve levar o usuário que fecha e a data do servidor.',
        NEW.sequencial_romaneio USING ERRCODE = '42501';
    END IF;
  END IF;
  IF v_alteracao THEN
    IF TG_OP = 'INSERT' OR coalesce(OLD.autorizacao_frete_pendente, 0) <> 1 THEN
      RAISE EXCEPTION 'Alteração do frete do romaneio % sem a confirmação de um usuário com permissão.',
        NEW.sequencial_romaneio USING ERRCODE = '42501';
    END IF;
    NEW.autorizacao_frete_pendente := 0;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER romaneio_frete_confere BEFORE INSERT OR UPDATE ON korva_ven.romaneio
  FOR EACH ROW EXECUTE FUNCTION korva_ven.romaneio_frete_confere();

-- korva_ven.pkg_romaneio__libera_peso(pesagem, justificativa): run on the confirming user's connection: that
-- user (the session user), who must hold LIBERA_CARREGAMENTO_DIVERGENTE and work in the load lists' company,
-- releases every load list of the weighing with a weight divergence, named on them at the server's time.
CREATE FUNCTION korva_ven.pkg_romaneio__libera_peso(p_id_pesagem numeric, p_justificativa varchar) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp SET lock_timeout = '10s' AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_rh.funcionario f
                  WHERE f.username = upper(session_user) AND coalesce(f.libera_carregamento_divergente, 0) = 1) THEN
    RAISE EXCEPTION 'Usuário sem permissão para Liberar Divergência de Peso!' USING ERRCODE = '42501';
  END IF;
  IF EXISTS (SELECT 1 FROM korva_ven.romaneio r
              WHERE r.id_pesagem = p_id_pesagem AND korva.permissao_empresa(r.codigo_empresa) <> 1) THEN
    RAISE EXCEPTION 'Pesagem % não encontrada.', p_id_pesagem USING ERRCODE = '42501';
  END IF;
  UPDATE korva_ven.romaneio
     SET data_liberacao_peso = korva.sysdate(), usuario_liberacao_peso = upper(session_user),
         justificativa_liberacao_peso = p_justificativa
   WHERE id_pesagem = p_id_pesagem;
END $$;

-- A module role clears a weight release (a new weighing) but never writes one: that is the releasing
-- user's routine's.
CREATE FUNCTION korva_ven.romaneio_liberacao_peso_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.romaneio', 'autorizacao_frete_pendente', TG_OP) THEN
    RETURN NEW;
  END IF;
  IF (NEW.data_liberacao_peso IS NOT NULL OR NEW.usuario_liberacao_peso IS NOT NULL
      OR NEW.justificativa_liberacao_peso IS NOT NULL)
     AND (TG_OP = 'INSERT' OR NEW.data_liberacao_peso IS DISTINCT FROM OLD.data_liberacao_peso
          OR NEW.usuario_liberacao_peso IS DISTINCT FROM OLD.usuario_liberacao_peso
          OR NEW.justificativa_liberacao_peso IS DISTINCT FROM OLD.justificativa_liberacao_peso) THEN
    RAISE EXCEPTION 'Liberação de peso do romaneio % sem a confirmação do usuário que a libera.',
      NEW.sequencial_romaneio USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER romaneio_liberacao_peso_confere BEFORE INSERT OR UPDATE ON korva_ven.romaneio
  FOR EACH ROW EXECUTE FUNCTION korva_ven.romaneio_liberacao_peso_confere();

-- korva_ven.pkg_romaneio__confirma_inadimplente(empresa, cliente): run on the confirming user's connection: that
-- user, who must hold PERMITE_CLIENTE_DEV_ROMANEIO and work in the company, allows one order of the overdue
-- customer onto a load list in that user's name, for the next hour.
CREATE FUNCTION korva_ven.pkg_romaneio__confirma_inadimplente(p_codigo_empresa numeric, p_codigo_cliente numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_rh.funcionario f
                  WHERE f.username = upper(session_user) AND coalesce(f.permite_cliente_dev_romaneio, 0) = 1) THEN
    RAISE EXCEPTION 'O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!'
      USING ERRCODE = '42501';
  END IF;
  IF korva.permissao_empresa(p_codigo_empresa) <> 1 THEN
    RAISE EXCEPTION 'Usuário % sem permissão na empresa %', upper(session_user), p_codigo_empresa USING ERRCODE = '42501';
  END IF;
  INSERT INTO korva_ven.confirmacao_inclusao_romaneio (id_confirmacao_inclusao_romaneio, codigo_empresa, codigo_cliente,
                                                       usuario, data)
  VALUES (nextval('korva_ven.sq_confirmacao_inclusao_romaneio'), p_codigo_empresa, p_codigo_cliente,
          upper(session_user), korva.sysdate());
END $$;

-- korva_ven.pkg_romaneio__usa_confirmacao_inadimplente(pedido, empresa, cliente, usuario): takes the oldest open
-- confirmation of the hour for the order; false when there is none.
CREATE FUNCTION korva_ven.pkg_romaneio__usa_confirmacao_inadimplente(p_sequencial_pedido numeric, p_codigo_empresa numeric,
                                                                    p_codigo_cliente numeric, p_usuario varchar)
RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id numeric;
BEGIN
  SELECT c.id_confirmacao_inclusao_romaneio INTO v_id
    FROM korva_ven.confirmacao_inclusao_romaneio c
   WHERE c.codigo_empresa = p_codigo_empresa AND c.codigo_cliente = p_codigo_cliente AND c.usuario = p_usuario
     AND c.sequencial_pedido IS NULL AND c.data >= korva.sysdate() - interval '1 hour'
   ORDER BY c.id_confirmacao_inclusao_romaneio
   LIMIT 1 FOR UPDATE SKIP LOCKED;
  IF v_id IS NULL THEN
    RETURN false;
  END IF;
  UPDATE korva_ven.confirmacao_inclusao_romaneio SET sequencial_pedido = p_sequencial_pedido
   WHERE id_confirmacao_inclusao_romaneio = v_id;
  RETURN true;
END $$;

-- A module role includes an order on a load list in its own name, or in another user's under that user's
-- confirmation.
CREATE FUNCTION korva_ven.pedido_inclusao_romaneio_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NEW.usuario_inclusao_romaneio IS NULL OR NEW.usuario_inclusao_romaneio = upper(session_user)
     OR (TG_OP = 'UPDATE' AND NEW.usuario_inclusao_romaneio IS NOT DISTINCT FROM OLD.usuario_inclusao_romaneio)
     OR has_table_privilege(current_user, 'korva_ven.confirmacao_inclusao_romaneio', 'UPDATE') THEN
    RETURN NEW;
  END IF;
  IF NOT korva_ven.pkg_romaneio__usa_confirmacao_inadimplente(NEW.sequencial_pedido, NEW.codigo_empresa,
                                                             NEW.codigo_cliente, NEW.usuario_inclusao_romaneio) THEN
    RAISE EXCEPTION 'Inclusão do pedido % no romaneio em nome de % sem a confirmação desse usuário.',
      NEW.sequencial_pedido, NEW.usuario_inclusao_romaneio USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER pedido_inclusao_romaneio_confere BEFORE INSERT OR UPDATE OF usuario_inclusao_romaneio ON korva_ven.pedido
  FOR EACH ROW EXECUTE FUNCTION korva_ven.pedido_inclusao_romaneio_confere();
